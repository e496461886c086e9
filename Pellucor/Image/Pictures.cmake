# Every picture of ":/Image/": its name, drawing (drawings/), colours (styles/) and size in pixels.
#
# Icons are made at twice the size at which they show. A picture that a style sheet names or that
# sizes its label has exactly the size at which it shows.

# icon_set(<name> <drawing> <size> <variant>...) makes "<name>_<variant>.png" in these colours:
set(variant_G grey)
set(variant_B accent)
set(variant_W white)
set(variant_WB filled)

icon_set("Icon_Advanced Mode"       sliders             72 G B W)
icon_set("Icon_Calibration Setting" calibration         72 G B W)
icon_set("Icon_Device info"         instrument          72 G B W)
icon_set("Icon_Exclamation"         information         72 G B W)
icon_set("Icon_Export"              report              72 G B W)
icon_set("Icon_History_Time"        history             72 B W)
icon_set("Icon_Monitors Info"       monitor             72 G B W)

icon_set("Icon_Colorimeter"         colorimeter         84 G B W)
icon_set("Icon_Spectrometer"        spectrometer        84 G B W)
icon_set("Icon_Hardware"            monitor-hardware    84 G B W)
icon_set("Icon_Software"            monitor-software    84 G B W)
icon_set("Icon_Disconnect"          monitor-unsupported 64 G)

icon_set("Icon_Close"               close               64 W)
icon_set("Icon_Confirm"             confirm             64 G B W)
icon_set("Icon_Default"             reset               64 G B W)
icon_set("Icon_Delete"              bin                 64 G B W)
icon_set("Icon_Detail"              detail              64 G B W)
icon_set("Icon_Setting"             gear                64 G B W)
icon_set("Icon_Yes"                 confirm             72 G B W)
icon_set("Icon_No"                  decline             72 G B W)
icon_set("Icon_Next2"               chevron-right       64 G)
icon_set("Icon_Previous2"           chevron-left        64 G)
icon_set("Icon_Switch Left"         switch-left         72 B)
icon_set("Icon_Switch Right"        switch-right        72 B)
icon_set("Icon_Add"                 add                 26 G B WB)
icon_set("Icon_Del"                 remove              26 G B WB)

# Parts of controls
icon_set("Deskmira_Icon mode button_Down"  chevron-down  14 G)
icon_set("Deskmira_Icon mode button_Left"  chevron-left  14 G)
icon_set("Deskmira_Icon mode button_Right" chevron-right 14 G)
picture("arrow.png"                         chevron-right        white   14  14)
picture("Icon_Check.png"                    tick                 accent  14  14)
picture("Icon_Pattern.png"                  patches              grey    48  48)
picture("Icon_Scroll.png"                   chevron-down         grey    16  16)
picture("QX OSD_UI_Icon_Slider-48.png"      slider-handle        accent  26  26)

# Large buttons and illustrations. They all lie on white, also those whose names end in W.
picture("Icon_Basic Mode_W_landing.png"     badge-basic          grey   110 110)
picture("Icon_Basic Mode_B_landing.png"     badge-basic          accent 110 110)
picture("Icon_Basic Mode_WB_landing.png"    badge-basic          filled 110 110)
picture("Icon_Advanced Mode_W_landing.png"  badge-advanced       grey   110 110)
picture("Icon_Advanced Mode_B_landing.png"  badge-advanced       accent 110 110)
picture("Icon_Advanced Mode_WB_landing.png" badge-advanced       filled 110 110)
picture("Icon_Update_W.png"                 badge-update         grey   150 150)
picture("Icon_Update_B.png"                 badge-update         accent 150 150)
picture("Icon_Update_BW.png"                badge-update         filled 150 150)
picture("Icon_L_Monitors Info_W.png"        monitor              large  140 140)
picture("Icon_L_Colorimeter_W.PNG"          instrument           large  140 140)
picture("Icon_L_Calibration Setting_W.PNG"  calibration          large  140 140)
picture("MonitorBase.png"                   monitor-stand        dark   720  90)

# Logos
picture("Pellucor Logo+.png"                pellucor-mark        accent 128 128)
picture("Pellucor logo_B.png"               pellucor-logo        dark   194  49)
picture("Pellucor logo_W.png"               pellucor-logo        white  192  49)
picture("Pellucor logo_BB.png"              pellucor-logo        dark   536 134)
picture("03_Standard_V_Colors.png"          tolvane-logo-upright dark    90  69)
picture("04_Standard_H_Colors.png"          tolvane-logo         dark   230  40)

# The chosen devices
picture("QX5103_H-Front.png"                preview-monitor      grey   200 200)
picture("CS-XRi1_Preview.png"               preview-bar          grey   200 200)
picture("Preview_i1Pro2.png"                preview-handheld     grey   200 200)
picture("Preview_i1Pro3.png"                preview-handheld     grey   200 200)
picture("Preview_i1Studio.png"              preview-dial         grey   200 200)
picture("Preview_LumidexWheel.png"          preview-wheel        grey   200 200)
picture("Preview_spyder5.png"               preview-puck         grey   200 200)
picture("Preview_spyderX.png"               preview-puck         grey   200 200)

# Where the instrument goes on the screen, at 8 pixels to the millimetre
picture("Colormunki.png"                    footprint-dial       white  304 200)
picture("cycle.png"                         footprint-probe      white  336 336)
picture("i1Pro-01.png"                      footprint-handheld   white  496 400)
picture("i1Pro3.png"                        footprint-handheld   white  496 400)
picture("LumidexWheel.png"                  footprint-wheel      white  520 520)
picture("Spyder5-01.png"                    footprint-puck       white  632 584)
picture("SpyderX.png"                       footprint-puck       white  632 584)
picture("X-Rite i1 Display Pro-01.png"      footprint-bar        white  308 520)

# Instructions
picture("i1D3 monitor 3 1.0-01.png"         step-place-sensor    white  440 440)
picture("Steps_i1Pro2_01-03.png"            steps-handheld       grey   650 220)
picture("Steps_i1Pro3_01-03.png"            steps-handheld       grey   650 220)
picture("Colormunki steps_01-02.png"        steps-dial-calibrate grey   560 240)
picture("Colormunki steps_03-04.png"        steps-dial-measure   grey   560 240)

# Computed by DrawChromaticity, which also gives them their size
diagram("CIExy1931.png" xy)
diagram("326x326_CIE_1976_UCS.png" uv)
