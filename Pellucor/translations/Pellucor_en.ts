<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>AdvancedDialog</name>
    <message>
        <source>Colorimeter SpyderX %1 uniformity correction is not supported.</source>
        <translation>Colorimeter SpyderX %1 uniformity correction is not supported.</translation>
    </message>
    <message>
        <source>This color space %1 is not supported on this monitor !</source>
        <translation>This color space %1 is not supported on this monitor !</translation>
    </message>
    <message>
        <source>The colorimeter is not found. Please unplug &amp; replug the colorimeter to retry again.</source>
        <translation>The colorimeter is not found. Please unplug &amp; replug the colorimeter to retry again.</translation>
    </message>
    <message>
        <source>Date : %1 %2:%3:%4</source>
        <translation>Date : %1 %2:%3:%4</translation>
    </message>
    <message>
        <source>Damaged</source>
        <translation>Damaged</translation>
    </message>
    <message>
        <source>Damaged: some of its settings were lost.</source>
        <translation>Damaged: some of its settings were lost.</translation>
    </message>
</context>
<context>
    <name>AdvancedDialogController</name>
    <message>
        <source>Only Tolvane QX series monitors are supported, please check if the selected monitor is compliant</source>
        <translation>Only Tolvane QX series monitors are supported, please check if the selected monitor is compliant</translation>
    </message>
    <message>
        <source>The calibration settings could not be written to disk. This change will be lost.</source>
        <translation>The calibration settings could not be written to disk. This change will be lost.</translation>
    </message>
    <message>
        <source>The profile name can&apos;t same as all profile name .</source>
        <translation>The profile name can&apos;t same as all profile name .</translation>
    </message>
    <message>
        <source>Browsing ICC Profile</source>
        <translation>Browsing ICC Profile</translation>
    </message>
    <message>
        <source>ICC Profile (*.icc;*.icm)</source>
        <translation>ICC Profile (*.icc;*.icm)</translation>
    </message>
    <message>
        <source>The ICC profile is not supported for verification!</source>
        <translation>The ICC profile is not supported for verification!</translation>
    </message>
</context>
<context>
    <name>AdvancedMenuRegion</name>
    <message>
        <source>Device Selection</source>
        <translation>Device Selection</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibration</translation>
    </message>
    <message>
        <source>Verification</source>
        <translation>Verification</translation>
    </message>
    <message>
        <source>History</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Application Information</source>
        <translation>Application Information</translation>
    </message>
    <message>
        <source>Switch to Basic Mode</source>
        <translation>Switch to Basic Mode</translation>
    </message>
</context>
<context>
    <name>BasicDialog</name>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
</context>
<context>
    <name>BasicDialogController</name>
    <message>
        <source>Only Tolvane QX series monitors are supported, please check if the selected monitor is compliant</source>
        <translation>Only Tolvane QX series monitors are supported, please check if the selected monitor is compliant</translation>
    </message>
</context>
<context>
    <name>BasicMenuRegion</name>
    <message>
        <source>Application Information</source>
        <translation>Application Information</translation>
    </message>
    <message>
        <source>Switch to Advanced Mode</source>
        <translation>Switch to Advanced Mode</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>Colorimeter</source>
        <translation>Colorimeter</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibration</translation>
    </message>
</context>
<context>
    <name>Calibration</name>
    <message>
        <source>Calibration is cancelled !</source>
        <translation>Calibration is cancelled !</translation>
    </message>
    <message>
        <source>Color sensor position is not correct , please check your color sensor and retry!</source>
        <translation>Color sensor position is not correct , please check your color sensor and retry!</translation>
    </message>
    <message>
        <source>Cal %1 holds its calibration of %2 again.</source>
        <translation>Cal %1 holds its calibration of %2 again.</translation>
    </message>
    <message>
        <source>Cal %1 holds its calibration of %2 again, but its ICC profile could not be installed.</source>
        <translation>Cal %1 holds its calibration of %2 again, but its ICC profile could not be installed.</translation>
    </message>
    <message>
        <source>Cal %1 no longer holds its calibration of %2, and the history has no saved copy of it with its ICC profile. Cal %1 is now not calibrated: import a calibration from the history or calibrate again.</source>
        <translation>Cal %1 no longer holds its calibration of %2, and the history has no saved copy of it with its ICC profile. Cal %1 is now not calibrated: import a calibration from the history or calibrate again.</translation>
    </message>
    <message>
        <source>Cal %1 could not be given its calibration of %2 back, and is now not calibrated. Please check the monitor&apos;s cables, then import the calibration from the history or calibrate again.</source>
        <translation>Cal %1 could not be given its calibration of %2 back, and is now not calibrated. Please check the monitor&apos;s cables, then import the calibration from the history or calibrate again.</translation>
    </message>
    <message>
        <source>The brightness could not be set back to %1.</source>
        <translation>The brightness could not be set back to %1.</translation>
    </message>
</context>
<context>
    <name>CieDiagramImage</name>
    <message>
        <source>Target = Native</source>
        <translation>Target = Native</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>Panel Default</source>
        <translation>Panel Default</translation>
    </message>
    <message>
        <source>Achieved</source>
        <translation>Achieved</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>Loading.....</source>
        <translation>Loading.....</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>FormAbout</name>
    <message>
        <source>Software is already up to date.</source>
        <translation>Software is already up to date.</translation>
    </message>
    <message>
        <source>A newer version is available, but its download page did not open.</source>
        <translation>A newer version is available, but its download page did not open.</translation>
    </message>
    <message>
        <source>Check for Update Now</source>
        <translation>Check for Update Now</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Default Select Page:</source>
        <translation>Default Select Page:</translation>
    </message>
    <message>
        <source>Selection Page</source>
        <translation>Selection Page</translation>
    </message>
    <message>
        <source>Basic Page</source>
        <translation>Basic Page</translation>
    </message>
    <message>
        <source>Advance Page</source>
        <translation>Advance Page</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>Check for a newer version at start-up</source>
        <translation>Check for a newer version at start-up</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Failed to download the update file.</source>
        <translation>Failed to download the update file.</translation>
    </message>
    <message>
        <source>This build has no update server, so it cannot look for a newer version.</source>
        <translation>This build has no update server, so it cannot look for a newer version.</translation>
    </message>
    <message>
        <source>The update server is under maintenance. Please try again later.</source>
        <translation>The update server is under maintenance. Please try again later.</translation>
    </message>
    <message>
        <source>The update server&apos;s list of versions could not be read.</source>
        <translation>The update server&apos;s list of versions could not be read.</translation>
    </message>
    <message>
        <source>The update server is too slow to answer. Please try again later.</source>
        <translation>The update server is too slow to answer. Please try again later.</translation>
    </message>
</context>
<context>
    <name>FormImportPage</name>
    <message>
        <source>Export the calibration result of %1 to %2</source>
        <translation>Export the calibration result of %1 to %2</translation>
    </message>
    <message>
        <source>The monitor of this record is no longer connected. Nothing was written.</source>
        <translation>The monitor of this record is no longer connected. Nothing was written.</translation>
    </message>
    <message>
        <source>The icc profile was lost, you can&apos;t import this record.</source>
        <translation>The icc profile was lost, you can&apos;t import this record.</translation>
    </message>
    <message>
        <source>The calibration data of this record is missing or damaged. Nothing was written to the monitor.</source>
        <translation>The calibration data of this record is missing or damaged. Nothing was written to the monitor.</translation>
    </message>
    <message>
        <source>Writing to the monitor failed, and Cal %1 may now be incomplete. Please check the USB cable and try again.</source>
        <translation>Writing to the monitor failed, and Cal %1 may now be incomplete. Please check the USB cable and try again.</translation>
    </message>
    <message>
        <source>The calibration was written to the monitor, but its ICC profile could not be installed.</source>
        <translation>The calibration was written to the monitor, but its ICC profile could not be installed.</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Export to</source>
        <translation>Export to</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>The monitor&apos;s gamma cannot be set under Wayland, so no calibration can be imported in this session. Please log out, choose an X11 session (&quot;GNOME on Xorg&quot; under the gear button of Debian&apos;s login screen) and log in again. Nothing was written.</source>
        <translation>The monitor&apos;s gamma cannot be set under Wayland, so no calibration can be imported in this session. Please log out, choose an X11 session (&quot;GNOME on Xorg&quot; under the gear button of Debian&apos;s login screen) and log in again. Nothing was written.</translation>
    </message>
</context>
<context>
    <name>FormNewResultPage</name>
    <message>
        <source>Native</source>
        <translation>Native</translation>
    </message>
    <message>
        <source>You have not save the icc profile yet. Do you want to save the icc profile now ? </source>
        <translation>You have not save the icc profile yet. Do you want to save the icc profile now ? </translation>
    </message>
    <message>
        <source>White Gamma</source>
        <translation>White Gamma</translation>
    </message>
    <message>
        <source>Red Gamma</source>
        <translation>Red Gamma</translation>
    </message>
    <message>
        <source>Green Gamma</source>
        <translation>Green Gamma</translation>
    </message>
    <message>
        <source>Blue Gamma</source>
        <translation>Blue Gamma</translation>
    </message>
    <message>
        <source>Reference Gamma</source>
        <translation>Reference Gamma</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Save File</translation>
    </message>
    <message>
        <source>html (*.htm)</source>
        <translation>html (*.htm)</translation>
    </message>
    <message>
        <source>Couldn&apos;t open save file.</source>
        <translation>Couldn&apos;t open save file.</translation>
    </message>
    <message>
        <source>Create ICC profile path failed.</source>
        <translation>Create ICC profile path failed.</translation>
    </message>
    <message>
        <source>Save ICC Profile</source>
        <translation>Save ICC Profile</translation>
    </message>
    <message>
        <source>Cancel generate ICC profile and save the record.</source>
        <translation>Cancel generate ICC profile and save the record.</translation>
    </message>
    <message>
        <source>Save ICC profile fail.</source>
        <translation>Save ICC profile fail.</translation>
    </message>
    <message>
        <source>Save ICC and record successfully.</source>
        <translation>Save ICC and record successfully.</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>Achieved</source>
        <translation>Achieved</translation>
    </message>
    <message>
        <source>Color Space</source>
        <translation>Color Space</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>White Point</source>
        <translation>White Point</translation>
    </message>
    <message>
        <source>xy</source>
        <translation>xy</translation>
    </message>
    <message>
        <source>CCT</source>
        <translation>CCT</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>Luminance</translation>
    </message>
    <message>
        <source>Color Coverage</source>
        <translation>Color Coverage</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>Measured</translation>
    </message>
    <message>
        <source>White</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Export Report</source>
        <translation>Export Report</translation>
    </message>
    <message>
        <source>CIE1931 xyY</source>
        <translation>CIE1931 xyY</translation>
    </message>
    <message>
        <source>CIE1976 u&apos;v&apos;</source>
        <translation>CIE1976 u&apos;v&apos;</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>Delta E</source>
        <translation>Delta E</translation>
    </message>
    <message>
        <source>Uniformity</source>
        <translation>Uniformity</translation>
    </message>
    <message>
        <source>The monitor&apos;s gamma cannot be set under Wayland, so the correction of this run could not be taken back. Please log out, choose an X11 session (&quot;GNOME on Xorg&quot; under the gear button of Debian&apos;s login screen) and log in again.</source>
        <translation>The monitor&apos;s gamma cannot be set under Wayland, so the correction of this run could not be taken back. Please log out, choose an X11 session (&quot;GNOME on Xorg&quot; under the gear button of Debian&apos;s login screen) and log in again.</translation>
    </message>
    <message>
        <source>The correction of this run could not be taken back from the monitor&apos;s gamma.</source>
        <translation>The correction of this run could not be taken back from the monitor&apos;s gamma.</translation>
    </message>
    <message>
        <source>The profile of this run is in %1, but not in the calibration history. Do you want to save it again now?</source>
        <translation>The profile of this run is in %1, but not in the calibration history. Do you want to save it again now?</translation>
    </message>
    <message>
        <source>The profile could not be made the monitor&apos;s profile.</source>
        <translation>The profile could not be made the monitor&apos;s profile.</translation>
    </message>
    <message>
        <source>There is no space left on the disk for %1.</source>
        <translation>There is no space left on the disk for %1.</translation>
    </message>
    <message>
        <source>Pellucor may not read or write %1.</source>
        <translation>Pellucor may not read or write %1.</translation>
    </message>
    <message>
        <source>%1 could not be read or written: %2.</source>
        <translation>%1 could not be read or written: %2.</translation>
    </message>
    <message>
        <source>%1 could not be read or written.</source>
        <translation>%1 could not be read or written.</translation>
    </message>
    <message>
        <source>Nothing was saved: your earlier profiles and calibration history are as they were.</source>
        <translation>Nothing was saved: your earlier profiles and calibration history are as they were.</translation>
    </message>
    <message>
        <source>The new profile stays in %1 without a record; the earlier one is kept as %2.</source>
        <translation>The new profile stays in %1 without a record; the earlier one is kept as %2.</translation>
    </message>
    <message>
        <source>The new profile stays in %1 without a record.</source>
        <translation>The new profile stays in %1 without a record.</translation>
    </message>
    <message>
        <source>The monitor could not be given back its earlier profile %1.</source>
        <translation>The monitor could not be given back its earlier profile %1.</translation>
    </message>
</context>
<context>
    <name>LanguageName</name>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
</context>
<context>
    <name>MoreSettingDialog</name>
    <message>
        <source>ICC Profile Setting</source>
        <translation>ICC Profile Setting</translation>
    </message>
    <message>
        <source>Chromatic Adaptation:</source>
        <translation>Chromatic Adaptation:</translation>
    </message>
    <message>
        <source>ICC Profile Version:</source>
        <translation>ICC Profile Version:</translation>
    </message>
    <message>
        <source>Profile Type:</source>
        <translation>Profile Type:</translation>
    </message>
    <message>
        <source>Test Pattern Setting</source>
        <translation>Test Pattern Setting</translation>
    </message>
    <message>
        <source>Patches:</source>
        <translation>Patches:</translation>
    </message>
    <message>
        <source>User default</source>
        <translation>User default</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>PatternDialog</name>
    <message>
        <source>Calibration information</source>
        <translation>Calibration information</translation>
    </message>
    <message>
        <source>Before : </source>
        <translation>Before : </translation>
    </message>
    <message>
        <source>Verify : </source>
        <translation>Verify : </translation>
    </message>
    <message>
        <source>&lt;p&gt;Please calibration first.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Please calibration first.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please turn to calibrate-zero mode .&lt;/p&gt;</source>
        <translation>&lt;p&gt;Please turn to calibrate-zero mode .&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&amp;Calibrate</source>
        <translation>&amp;Calibrate</translation>
    </message>
    <message>
        <source>Please turn to measure mode then click next.</source>
        <translation>Please turn to measure mode then click next.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Please do zero-calibrate CA310 first manually ,then click OK to calibrate monitor.</source>
        <translation>Please do zero-calibrate CA310 first manually ,then click OK to calibrate monitor.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>The instrument could not be calibrated. Please check it and start again.</source>
        <translation>The instrument could not be calibrated. Please check it and start again.</translation>
    </message>
    <message>
        <source>The color space settings are not correct, please correct your colorspace settings!</source>
        <translation>The color space settings are not correct, please correct your colorspace settings!</translation>
    </message>
    <message>
        <source>PatternDialog</source>
        <translation>PatternDialog</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Measure</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Please put the colorimeter to center screen of monitor , then click Next.</source>
        <translation>Please put the colorimeter to center screen of monitor , then click Next.</translation>
    </message>
    <message>
        <source>Start Initialize scalar color space.</source>
        <translation>Start Initialize scalar color space.</translation>
    </message>
    <message>
        <source>Start measure panel default color space.</source>
        <translation>Start measure panel default color space.</translation>
    </message>
    <message>
        <source>Measure panel default color space.</source>
        <translation>Measure panel default color space.</translation>
    </message>
    <message>
        <source>Adjust brightness to minimum.</source>
        <translation>Adjust brightness to minimum.</translation>
    </message>
    <message>
        <source>Adjust brightness to maximum.</source>
        <translation>Adjust brightness to maximum.</translation>
    </message>
    <message>
        <source>Adjust brightness to target.</source>
        <translation>Adjust brightness to target.</translation>
    </message>
    <message>
        <source>Measure white pattern.</source>
        <translation>Measure white pattern.</translation>
    </message>
    <message>
        <source>Measure black pattern.</source>
        <translation>Measure black pattern.</translation>
    </message>
    <message>
        <source>Measure red pattern.</source>
        <translation>Measure red pattern.</translation>
    </message>
    <message>
        <source>Measure green pattern.</source>
        <translation>Measure green pattern.</translation>
    </message>
    <message>
        <source>Measure blue pattern.</source>
        <translation>Measure blue pattern.</translation>
    </message>
    <message>
        <source>Measure gamma curve.</source>
        <translation>Measure gamma curve.</translation>
    </message>
    <message>
        <source>Write scalar data.</source>
        <translation>Write scalar data.</translation>
    </message>
    <message>
        <source>Write scalar gamma data.</source>
        <translation>Write scalar gamma data.</translation>
    </message>
    <message>
        <source>Write scalar gamma data done.</source>
        <translation>Write scalar gamma data done.</translation>
    </message>
    <message>
        <source>Apply scalar data.</source>
        <translation>Apply scalar data.</translation>
    </message>
    <message>
        <source>Uniformity calibration.</source>
        <translation>Uniformity calibration.</translation>
    </message>
    <message>
        <source>Verify.</source>
        <translation>Verify.</translation>
    </message>
    <message>
        <source>Start verification.</source>
        <translation>Start verification.</translation>
    </message>
    <message>
        <source>Verify patterns.</source>
        <translation>Verify patterns.</translation>
    </message>
</context>
<context>
    <name>Pellucor</name>
    <message>
        <source>Initializing..%1</source>
        <translation>Initializing..%1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Are you sure to delete this profile ?</source>
        <translation>Are you sure to delete this profile ?</translation>
    </message>
    <message>
        <source>The detection of USB Hub is not configured correctly. Please unplug &amp; replug the USB cable to retry again.</source>
        <translation>The detection of USB Hub is not configured correctly. Please unplug &amp; replug the USB cable to retry again.</translation>
    </message>
    <message>
        <source>The detection of Colorimeter is not configured correctly. Please plug it before program execution.</source>
        <translation>The detection of Colorimeter is not configured correctly. Please plug it before program execution.</translation>
    </message>
    <message>
        <source>The colorimeter has lost its factory calibration and would measure wrong colors. Please use another colorimeter.</source>
        <translation>The colorimeter has lost its factory calibration and would measure wrong colors. Please use another colorimeter.</translation>
    </message>
    <message>
        <source>The monitor firmware is not supported for calibration, please go to tolvane update the new firmware then retry!</source>
        <translation>The monitor firmware is not supported for calibration, please go to tolvane update the new firmware then retry!</translation>
    </message>
    <message>
        <source>Pellucor</source>
        <translation>Pellucor</translation>
    </message>
    <message>
        <source>The color space settings are not correct, please correct your colorspace settings!</source>
        <translation>The color space settings are not correct, please correct your colorspace settings!</translation>
    </message>
    <message>
        <source>Only supports models with hardware color calibration.</source>
        <translation>Only supports models with hardware color calibration.</translation>
    </message>
    <message>
        <source>Copyright © Tolvane. All rights reserved.</source>
        <translation>Copyright © Tolvane. All rights reserved.</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>Confirm update to new version</source>
        <translation>Confirm update to new version</translation>
    </message>
    <message>
        <source>A new software version is available. Would you like to update?</source>
        <translation>A new software version is available. Would you like to update?</translation>
    </message>
    <message>
        <source>Device Selection</source>
        <translation>Device Selection</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibration</translation>
    </message>
    <message>
        <source>Verification</source>
        <translation>Verification</translation>
    </message>
    <message>
        <source>History</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Application Information</source>
        <translation>Application Information</translation>
    </message>
    <message>
        <source>Switch to Basic Mode</source>
        <translation>Switch to Basic Mode</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>The selected monitor is no longer connected. Please select another monitor.</source>
        <translation>The selected monitor is no longer connected. Please select another monitor.</translation>
    </message>
    <message>
        <source>The monitor&apos;s gamma cannot be set under Wayland, so no calibration can run in this session. Please log out, choose an X11 session (&quot;GNOME on Xorg&quot; under the gear button of Debian&apos;s login screen) and log in again. A verification runs in either session.</source>
        <translation>The monitor&apos;s gamma cannot be set under Wayland, so no calibration can run in this session. Please log out, choose an X11 session (&quot;GNOME on Xorg&quot; under the gear button of Debian&apos;s login screen) and log in again. A verification runs in either session.</translation>
    </message>
    <message>
        <source>This record belongs to another monitor than the one now chosen. Nothing was written.</source>
        <translation>This record belongs to another monitor than the one now chosen. Nothing was written.</translation>
    </message>
    <message>
        <source>Not calibrated</source>
        <translation>Not calibrated</translation>
    </message>
</context>
<context>
    <name>Setting</name>
    <message>
        <source>no space is left on the disk</source>
        <translation>no space is left on the disk</translation>
    </message>
    <message>
        <source>no access</source>
        <translation>no access</translation>
    </message>
    <message>
        <source>a folder stands in its place</source>
        <translation>a folder stands in its place</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>it is damaged</translation>
    </message>
    <message>
        <source>system error %1</source>
        <translation>system error %1</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read (%2). The default settings are in use, and changes to them cannot be saved.</source>
        <translation>The settings file %1 cannot be read (%2). The default settings are in use, and changes to them cannot be saved.</translation>
    </message>
    <message>
        <source>The change to the settings could not be saved (%1). The settings file %2 keeps the earlier settings.</source>
        <translation>The change to the settings could not be saved (%1). The settings file %2 keeps the earlier settings.</translation>
    </message>
    <message>
        <source>The settings file was damaged. Settings that could not be read are back at their defaults. The damaged file is kept as %1.</source>
        <translation>The settings file was damaged. Settings that could not be read are back at their defaults. The damaged file is kept as %1.</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged and cannot be set aside (%2). Settings that could not be read are at their defaults, and changes cannot be saved.</source>
        <translation>The settings file %1 is damaged and cannot be set aside (%2). Settings that could not be read are at their defaults, and changes cannot be saved.</translation>
    </message>
</context>
<context>
    <name>SingleInstanceGuard</name>
    <message>
        <source>XDG_RUNTIME_DIR is not set</source>
        <translation>XDG_RUNTIME_DIR is not set</translation>
    </message>
    <message>
        <source>it is not a folder of this user&apos;s alone</source>
        <translation>it is not a folder of this user&apos;s alone</translation>
    </message>
    <message>
        <source>the runtime folder</source>
        <translation>the runtime folder</translation>
    </message>
    <message>
        <source>its lock can be taken neither in %1 (%2) nor in %3 (%4)</source>
        <translation>its lock can be taken neither in %1 (%2) nor in %3 (%4)</translation>
    </message>
</context>
<context>
    <name>StoreNotices</name>
    <message>
        <source>Your own calibration settings could not be read:
%1

They are not shown, and changes to them cannot be saved.</source>
        <translation>Your own calibration settings could not be read:
%1

They are not shown, and changes to them cannot be saved.</translation>
    </message>
    <message>
        <source>Your own calibration settings are damaged on disk, and no copy of them could be kept:
%1

Those that could still be read (%2) are shown, but changes to them cannot be saved.</source>
        <translation>Your own calibration settings are damaged on disk, and no copy of them could be kept:
%1

Those that could still be read (%2) are shown, but changes to them cannot be saved.</translation>
    </message>
    <message>
        <source>Your own calibration settings were damaged on disk. Those that could still be read (%1) are kept, and a copy of the damaged file was kept as:
%2</source>
        <translation>Your own calibration settings were damaged on disk. Those that could still be read (%1) are kept, and a copy of the damaged file was kept as:
%2</translation>
    </message>
    <message>
        <source>The calibration history is damaged and could not be repaired:
%1

The records that could still be read are listed, but no calibration can be added to the history or removed from it until its folder can be written.</source>
        <translation>The calibration history is damaged and could not be repaired:
%1

The records that could still be read are listed, but no calibration can be added to the history or removed from it until its folder can be written.</translation>
    </message>
    <message>
        <source>The calibration history was damaged. A copy of it was kept as:
%1

The history was rebuilt from what could still be read. Records marked &quot;Damaged&quot; lack some of their settings and can only be deleted; calibrations that you had deleted may be listed again.</source>
        <translation>The calibration history was damaged. A copy of it was kept as:
%1

The history was rebuilt from what could still be read. Records marked &quot;Damaged&quot; lack some of their settings and can only be deleted; calibrations that you had deleted may be listed again.</translation>
    </message>
    <message>
        <source>The calibration history cannot be read, because access to it is denied:
%1

Its records are listed from their record files, without their settings, and no calibration can be added to the history or removed from it until the file can be read.</source>
        <translation>The calibration history cannot be read, because access to it is denied:
%1

Its records are listed from their record files, without their settings, and no calibration can be added to the history or removed from it until the file can be read.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Pellucor cannot start, because it cannot make sure that no other copy of it runs: %1.</source>
        <translation>Pellucor cannot start, because it cannot make sure that no other copy of it runs: %1.</translation>
    </message>
</context>
<context>
    <name>widget_advanced_mode</name>
    <message>
        <source>Welcome to Tolvane Pellucor+</source>
        <translation>Welcome to Tolvane Pellucor+</translation>
    </message>
    <message>
        <source>Please select your Monitor and Measurement device before Setting Monitor Calibration.</source>
        <translation>Please select your Monitor and Measurement device before Setting Monitor Calibration.</translation>
    </message>
    <message>
        <source>Please select your monitor. For best results, we recommend warming up the monitor at least 30 minutes before measuring.</source>
        <translation>Please select your monitor. For best results, we recommend warming up the monitor at least 30 minutes before measuring.</translation>
    </message>
    <message>
        <source>Supports software calibration</source>
        <translation>Supports software calibration</translation>
    </message>
    <message>
        <source>Supports hardware calibration</source>
        <translation>Supports hardware calibration</translation>
    </message>
    <message>
        <source>Not supported</source>
        <translation>Not supported</translation>
    </message>
    <message>
        <source>Please connect one of the supported measurement device.</source>
        <translation>Please connect one of the supported measurement device.</translation>
    </message>
    <message>
        <source>Colorimeter</source>
        <translation>Colorimeter</translation>
    </message>
    <message>
        <source>Spectrometer</source>
        <translation>Spectrometer</translation>
    </message>
    <message>
        <source>Calibration Settings:</source>
        <translation>Calibration Settings:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Luminance:</source>
        <translation>Luminance:</translation>
    </message>
    <message>
        <source>Target Luminance(cd/m2)</source>
        <translation>Target Luminance(cd/m2)</translation>
    </message>
    <message>
        <source>White point:</source>
        <translation>White point:</translation>
    </message>
    <message>
        <source>Color Space:</source>
        <translation>Color Space:</translation>
    </message>
    <message>
        <source>Red x:</source>
        <translation>Red x:</translation>
    </message>
    <message>
        <source>Red y:</source>
        <translation>Red y:</translation>
    </message>
    <message>
        <source>Green x:</source>
        <translation>Green x:</translation>
    </message>
    <message>
        <source>Green y:</source>
        <translation>Green y:</translation>
    </message>
    <message>
        <source>Blue x:</source>
        <translation>Blue x:</translation>
    </message>
    <message>
        <source>Blue y:</source>
        <translation>Blue y:</translation>
    </message>
    <message>
        <source>Gamma:</source>
        <translation>Gamma:</translation>
    </message>
    <message>
        <source>Uniformity correction:</source>
        <translation>Uniformity correction:</translation>
    </message>
    <message>
        <source>Save to:</source>
        <translation>Save to:</translation>
    </message>
    <message>
        <source>Last calibration:</source>
        <translation>Last calibration:</translation>
    </message>
    <message>
        <source>CIE1931 xyY</source>
        <translation>CIE1931 xyY</translation>
    </message>
    <message>
        <source>CIE1976u&apos;v&apos;</source>
        <translation>CIE1976u&apos;v&apos;</translation>
    </message>
    <message>
        <source>More Settings</source>
        <translation>More Settings</translation>
    </message>
    <message>
        <source>Start Calibration</source>
        <translation>Start Calibration</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Profile:</translation>
    </message>
    <message>
        <source>Test Pattern:</source>
        <translation>Test Pattern:</translation>
    </message>
    <message>
        <source>Uniformity:</source>
        <translation>Uniformity:</translation>
    </message>
    <message>
        <source>White Point:</source>
        <translation>White Point:</translation>
    </message>
    <message>
        <source>CCT:</source>
        <translation>CCT:</translation>
    </message>
    <message>
        <source>x:</source>
        <translation>x:</translation>
    </message>
    <message>
        <source>y:</source>
        <translation>y:</translation>
    </message>
    <message>
        <source>Start Verification</source>
        <translation>Start Verification</translation>
    </message>
    <message>
        <source>List All Saved History</source>
        <translation>List All Saved History</translation>
    </message>
    <message>
        <source>Selected Monitor Only</source>
        <translation>Selected Monitor Only</translation>
    </message>
    <message>
        <source>ICC Profile</source>
        <translation>ICC Profile</translation>
    </message>
    <message>
        <source>Monitor:</source>
        <translation>Monitor:</translation>
    </message>
    <message>
        <source>Measurement Device:</source>
        <translation>Measurement Device:</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibration</translation>
    </message>
    <message>
        <source>Uniformity</source>
        <translation>Uniformity</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profile</translation>
    </message>
</context>
<context>
    <name>widget_basic_mode</name>
    <message>
        <source>Welcome to Tolvane Pellucor+
Please select your monitor device before setting hardware calibration.</source>
        <translation>Welcome to Tolvane Pellucor+
Please select your monitor device before setting hardware calibration.</translation>
    </message>
    <message>
        <source>The monitor is selected.</source>
        <translation>The monitor is selected.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please select your measurement device.&lt;/p&gt;&lt;p&gt;- Colorimeters : &lt;/p&gt;&lt;p&gt;Lumidex&lt;sup&gt;&amp;#xae;&lt;/sup&gt; Wheel&lt;/p&gt;&lt;p&gt;X-Rite i1 Display Pro&lt;/p&gt;&lt;p&gt;Datacolor Spyder X&lt;/p&gt;&lt;p&gt;- Spectrometers :&lt;/p&gt;&lt;p&gt;X-Rite i1 Pro 2&lt;/p&gt;&lt;p&gt;X-Rite i1 Pro 3&lt;/p&gt;&lt;p&gt;X-Rite ColorMunki Photo&lt;/p&gt;&lt;p&gt;X-Rite ColorMunki Design&lt;/p&gt;&lt;p&gt;X-Rite i1Studio&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please select your measurement device.&lt;/p&gt;&lt;p&gt;- Colorimeters : &lt;/p&gt;&lt;p&gt;Lumidex&lt;sup&gt;&amp;#xae;&lt;/sup&gt; Wheel&lt;/p&gt;&lt;p&gt;X-Rite i1 Display Pro&lt;/p&gt;&lt;p&gt;Datacolor Spyder X&lt;/p&gt;&lt;p&gt;- Spectrometers :&lt;/p&gt;&lt;p&gt;X-Rite i1 Pro 2&lt;/p&gt;&lt;p&gt;X-Rite i1 Pro 3&lt;/p&gt;&lt;p&gt;X-Rite ColorMunki Photo&lt;/p&gt;&lt;p&gt;X-Rite ColorMunki Design&lt;/p&gt;&lt;p&gt;X-Rite i1Studio&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>White Point:</source>
        <translation>White Point:</translation>
    </message>
    <message>
        <source>CCT:</source>
        <translation>CCT:</translation>
    </message>
    <message>
        <source>x:</source>
        <translation>x:</translation>
    </message>
    <message>
        <source>y:</source>
        <translation>y:</translation>
    </message>
    <message>
        <source>Color space:</source>
        <translation>Color space:</translation>
    </message>
    <message>
        <source>Red x:</source>
        <translation>Red x:</translation>
    </message>
    <message>
        <source>Green x:</source>
        <translation>Green x:</translation>
    </message>
    <message>
        <source>Blue x:</source>
        <translation>Blue x:</translation>
    </message>
    <message>
        <source>Luminance:</source>
        <translation>Luminance:</translation>
    </message>
    <message>
        <source>Target to:</source>
        <translation>Target to:</translation>
    </message>
    <message>
        <source>Last calibration:</source>
        <translation>Last calibration:</translation>
    </message>
    <message>
        <source>Start Calibration</source>
        <translation>Start Calibration</translation>
    </message>
</context>
<context>
    <name>widget_pellucor_select</name>
    <message>
        <source>Basic mode</source>
        <translation>Basic mode</translation>
    </message>
    <message>
        <source>Advanced mode</source>
        <translation>Advanced mode</translation>
    </message>
    <message>
        <source>Skip this page and jump to selected mode next time.</source>
        <translation>Skip this page and jump to selected mode next time.</translation>
    </message>
</context>
</TS>
