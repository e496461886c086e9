<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>AdvancedDialog</name>
    <message>
        <source>Colorimeter SpyderX %1 uniformity correction is not supported.</source>
        <translation>測色器 SpyderX %1 はユニフォミティ補正に対応していません。</translation>
    </message>
    <message>
        <source>This color space %1 is not supported on this monitor !</source>
        <translation>このモニターは色空間 %1 に対応していません。</translation>
    </message>
    <message>
        <source>The colorimeter is not found. Please unplug &amp; replug the colorimeter to retry again.</source>
        <translation>測色器が見つかりません。測色器を接続し直してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Date : %1 %2:%3:%4</source>
        <translation>日時: %1 %2:%3:%4</translation>
    </message>
    <message>
        <source>Damaged</source>
        <translation>破損</translation>
    </message>
    <message>
        <source>Damaged: some of its settings were lost.</source>
        <translation>破損: 設定の一部が失われました。</translation>
    </message>
</context>
<context>
    <name>AdvancedDialogController</name>
    <message>
        <source>Only Tolvane QX series monitors are supported, please check if the selected monitor is compliant</source>
        <translation>Tolvane QX シリーズのモニターにのみ対応しています。選択したモニターが対応機種かどうか確認してください。</translation>
    </message>
    <message>
        <source>The calibration settings could not be written to disk. This change will be lost.</source>
        <translation>キャリブレーション設定をディスクに保存できませんでした。この変更は失われます。</translation>
    </message>
    <message>
        <source>The profile name can&apos;t same as all profile name .</source>
        <translation>このプロファイル名は既に使われています。別の名前を入力してください。</translation>
    </message>
    <message>
        <source>Browsing ICC Profile</source>
        <translation>ICC プロファイルを参照</translation>
    </message>
    <message>
        <source>ICC Profile (*.icc;*.icm)</source>
        <translation>ICC プロファイル (*.icc;*.icm)</translation>
    </message>
    <message>
        <source>The ICC profile is not supported for verification!</source>
        <translation>この ICC プロファイルは検証に使用できません。</translation>
    </message>
</context>
<context>
    <name>AdvancedMenuRegion</name>
    <message>
        <source>Device Selection</source>
        <translation>デバイスの選択</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>モニター調整</translation>
    </message>
    <message>
        <source>Verification</source>
        <translation>検証</translation>
    </message>
    <message>
        <source>History</source>
        <translation>履歴</translation>
    </message>
    <message>
        <source>Application Information</source>
        <translation>アプリ情報</translation>
    </message>
    <message>
        <source>Switch to Basic Mode</source>
        <translation>基本モードへ</translation>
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
        <translation>Tolvane QX シリーズのモニターにのみ対応しています。選択したモニターが対応機種かどうか確認してください。</translation>
    </message>
</context>
<context>
    <name>BasicMenuRegion</name>
    <message>
        <source>Application Information</source>
        <translation>アプリ情報</translation>
    </message>
    <message>
        <source>Switch to Advanced Mode</source>
        <translation>詳細モードへ</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>モニター</translation>
    </message>
    <message>
        <source>Colorimeter</source>
        <translation>測色器</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>モニター調整</translation>
    </message>
</context>
<context>
    <name>Calibration</name>
    <message>
        <source>Calibration is cancelled !</source>
        <translation>キャリブレーションを中止しました。</translation>
    </message>
    <message>
        <source>Color sensor position is not correct , please check your color sensor and retry!</source>
        <translation>測色器の位置が正しくありません。位置を確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Cal %1 holds its calibration of %2 again.</source>
        <translation>Cal %1 は %2 のキャリブレーションに戻りました。</translation>
    </message>
    <message>
        <source>Cal %1 holds its calibration of %2 again, but its ICC profile could not be installed.</source>
        <translation>Cal %1 は %2 のキャリブレーションに戻りましたが、その ICC プロファイルをインストールできませんでした。</translation>
    </message>
    <message>
        <source>Cal %1 no longer holds its calibration of %2, and the history has no saved copy of it with its ICC profile. Cal %1 is now not calibrated: import a calibration from the history or calibrate again.</source>
        <translation>Cal %1 の %2 のキャリブレーションは消去されました。履歴にはその保存データと ICC プロファイルがありません。Cal %1 は未キャリブレーションです。履歴からキャリブレーションをインポートするか、もう一度キャリブレーションしてください。</translation>
    </message>
    <message>
        <source>Cal %1 could not be given its calibration of %2 back, and is now not calibrated. Please check the monitor&apos;s cables, then import the calibration from the history or calibrate again.</source>
        <translation>Cal %1 を %2 のキャリブレーションに戻せなかったため、未キャリブレーションの状態です。モニターのケーブルを確認してから、履歴からキャリブレーションをインポートするか、もう一度キャリブレーションしてください。</translation>
    </message>
    <message>
        <source>The brightness could not be set back to %1.</source>
        <translation>輝度を %1 に戻せませんでした。</translation>
    </message>
</context>
<context>
    <name>CieDiagramImage</name>
    <message>
        <source>Target = Native</source>
        <translation>目標 = ネイティブ</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>目標</translation>
    </message>
    <message>
        <source>Panel Default</source>
        <translation>パネル特性</translation>
    </message>
    <message>
        <source>Achieved</source>
        <translation>結果</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>Loading.....</source>
        <translation>読み込み中...</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Pellucor+</translation>
    </message>
</context>
<context>
    <name>FormAbout</name>
    <message>
        <source>Software is already up to date.</source>
        <translation>ソフトウェアは最新の状態です。</translation>
    </message>
    <message>
        <source>A newer version is available, but its download page did not open.</source>
        <translation>新しいバージョンがありますが、ダウンロードページを開けませんでした。</translation>
    </message>
    <message>
        <source>Check for Update Now</source>
        <translation>今すぐ更新を確認</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>バージョン:</translation>
    </message>
    <message>
        <source>Default Select Page:</source>
        <translation>起動時の画面:</translation>
    </message>
    <message>
        <source>Selection Page</source>
        <translation>モード選択</translation>
    </message>
    <message>
        <source>Basic Page</source>
        <translation>基本モード</translation>
    </message>
    <message>
        <source>Advance Page</source>
        <translation>詳細モード</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>言語:</translation>
    </message>
    <message>
        <source>Check for a newer version at start-up</source>
        <translation>起動時に新しいバージョンを確認する</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Failed to download the update file.</source>
        <translation>更新ファイルをダウンロードできませんでした。</translation>
    </message>
    <message>
        <source>This build has no update server, so it cannot look for a newer version.</source>
        <translation>このビルドには更新サーバーがないため、新しいバージョンを確認できません。</translation>
    </message>
    <message>
        <source>The update server is under maintenance. Please try again later.</source>
        <translation>更新サーバーはメンテナンス中です。しばらくしてから再度お試しください。</translation>
    </message>
    <message>
        <source>The update server&apos;s list of versions could not be read.</source>
        <translation>更新サーバーのバージョン一覧を読み取れませんでした。</translation>
    </message>
    <message>
        <source>The update server is too slow to answer. Please try again later.</source>
        <translation>アップデートサーバーの応答が遅すぎます。しばらくしてからもう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>FormImportPage</name>
    <message>
        <source>Export the calibration result of %1 to %2</source>
        <translation>%1 のキャリブレーション結果を
%2 に書き込みますか？</translation>
    </message>
    <message>
        <source>The monitor of this record is no longer connected. Nothing was written.</source>
        <translation>この履歴のモニターは接続されていません。何も書き込まれていません。</translation>
    </message>
    <message>
        <source>The icc profile was lost, you can&apos;t import this record.</source>
        <translation>ICC プロファイルが見つからないため、この履歴はインポートできません。</translation>
    </message>
    <message>
        <source>The calibration data of this record is missing or damaged. Nothing was written to the monitor.</source>
        <translation>この履歴のキャリブレーションデータが見つからないか、破損しています。モニターには何も書き込まれていません。</translation>
    </message>
    <message>
        <source>Writing to the monitor failed, and Cal %1 may now be incomplete. Please check the USB cable and try again.</source>
        <translation>モニターへの書き込みに失敗しました。Cal %1 のデータが不完全になっている可能性があります。USB ケーブルを確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The calibration was written to the monitor, but its ICC profile could not be installed.</source>
        <translation>キャリブレーションデータはモニターに書き込まれましたが、ICC プロファイルをインストールできませんでした。</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>書き込み</translation>
    </message>
    <message>
        <source>Export to</source>
        <translation>保存先</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>The monitor&apos;s gamma cannot be set under Wayland, so no calibration can be imported in this session. Please log out, choose an X11 session (&quot;GNOME on Xorg&quot; under the gear button of Debian&apos;s login screen) and log in again. Nothing was written.</source>
        <translation>Wayland ではモニターのガンマを設定できないため、このセッションではキャリブレーションをインポートできません。ログアウトして X11 セッション（Debian のログイン画面の歯車ボタンにある「GNOME on Xorg」）を選び、もう一度ログインしてください。何も書き込んでいません。</translation>
    </message>
</context>
<context>
    <name>FormNewResultPage</name>
    <message>
        <source>Native</source>
        <translation>ネイティブ</translation>
    </message>
    <message>
        <source>You have not save the icc profile yet. Do you want to save the icc profile now ? </source>
        <translation>ICC プロファイルがまだ保存されていません。今すぐ保存しますか？</translation>
    </message>
    <message>
        <source>White Gamma</source>
        <translation>白のガンマ</translation>
    </message>
    <message>
        <source>Red Gamma</source>
        <translation>赤のガンマ</translation>
    </message>
    <message>
        <source>Green Gamma</source>
        <translation>緑のガンマ</translation>
    </message>
    <message>
        <source>Blue Gamma</source>
        <translation>青のガンマ</translation>
    </message>
    <message>
        <source>Reference Gamma</source>
        <translation>基準ガンマ</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>ガンマ</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>ファイルを保存</translation>
    </message>
    <message>
        <source>html (*.htm)</source>
        <translation>HTML (*.htm)</translation>
    </message>
    <message>
        <source>Couldn&apos;t open save file.</source>
        <translation>ファイルを保存できませんでした。</translation>
    </message>
    <message>
        <source>Create ICC profile path failed.</source>
        <translation>ICC プロファイルの保存先を作成できませんでした。</translation>
    </message>
    <message>
        <source>Save ICC Profile</source>
        <translation>ICC プロファイルを保存</translation>
    </message>
    <message>
        <source>Cancel generate ICC profile and save the record.</source>
        <translation>ICC プロファイルの作成と履歴の保存を中止しました。</translation>
    </message>
    <message>
        <source>Save ICC profile fail.</source>
        <translation>ICC プロファイルを保存できませんでした。</translation>
    </message>
    <message>
        <source>Save ICC and record successfully.</source>
        <translation>ICC プロファイルと履歴を保存しました。</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>目標</translation>
    </message>
    <message>
        <source>Achieved</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>Color Space</source>
        <translation>色空間</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>White Point</source>
        <translation>白色点</translation>
    </message>
    <message>
        <source>xy</source>
        <translation>xy</translation>
    </message>
    <message>
        <source>CCT</source>
        <translation>色温度</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>輝度</translation>
    </message>
    <message>
        <source>Color Coverage</source>
        <translation>色域カバー率</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>平均</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>測定値</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白</translation>
    </message>
    <message>
        <source>Export Report</source>
        <translation>レポートを出力</translation>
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
        <translation>カラー</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>概要</translation>
    </message>
    <message>
        <source>Delta E</source>
        <translation>色差 ΔE</translation>
    </message>
    <message>
        <source>Uniformity</source>
        <translation>ユニフォミティ</translation>
    </message>
    <message>
        <source>The monitor&apos;s gamma cannot be set under Wayland, so the correction of this run could not be taken back. Please log out, choose an X11 session (&quot;GNOME on Xorg&quot; under the gear button of Debian&apos;s login screen) and log in again.</source>
        <translation>Wayland ではモニターのガンマを設定できないため、この実行の補正を元に戻せませんでした。ログアウトして X11 セッション（Debian のログイン画面の歯車ボタンにある「GNOME on Xorg」）を選び、もう一度ログインしてください。</translation>
    </message>
    <message>
        <source>The correction of this run could not be taken back from the monitor&apos;s gamma.</source>
        <translation>この実行の補正をモニターのガンマから元に戻せませんでした。</translation>
    </message>
    <message>
        <source>The profile of this run is in %1, but not in the calibration history. Do you want to save it again now?</source>
        <translation>この測定のプロファイルは %1 にありますが、キャリブレーション履歴には記録されていません。今すぐもう一度保存しますか？</translation>
    </message>
    <message>
        <source>The profile could not be made the monitor&apos;s profile.</source>
        <translation>プロファイルをモニターのプロファイルに設定できませんでした。</translation>
    </message>
    <message>
        <source>There is no space left on the disk for %1.</source>
        <translation>ディスクに空き容量がないため、%1 を書き込めません。</translation>
    </message>
    <message>
        <source>Pellucor may not read or write %1.</source>
        <translation>%1 の読み書きが許可されていません。</translation>
    </message>
    <message>
        <source>%1 could not be read or written: %2.</source>
        <translation>%1 を読み書きできませんでした：%2。</translation>
    </message>
    <message>
        <source>%1 could not be read or written.</source>
        <translation>%1 を読み書きできませんでした。</translation>
    </message>
    <message>
        <source>Nothing was saved: your earlier profiles and calibration history are as they were.</source>
        <translation>何も保存されていません。以前のプロファイルとキャリブレーション履歴はそのままです。</translation>
    </message>
    <message>
        <source>The new profile stays in %1 without a record; the earlier one is kept as %2.</source>
        <translation>新しいプロファイルは記録のないまま %1 に残り、以前のプロファイルは %2 として保管されています。</translation>
    </message>
    <message>
        <source>The new profile stays in %1 without a record.</source>
        <translation>新しいプロファイルは記録のないまま %1 に残っています。</translation>
    </message>
    <message>
        <source>The monitor could not be given back its earlier profile %1.</source>
        <translation>モニターに以前のプロファイル %1 を戻せませんでした。</translation>
    </message>
</context>
<context>
    <name>LanguageName</name>
    <message>
        <source>English</source>
        <translation>日本語</translation>
    </message>
</context>
<context>
    <name>MoreSettingDialog</name>
    <message>
        <source>ICC Profile Setting</source>
        <translation>ICC プロファイル設定</translation>
    </message>
    <message>
        <source>Chromatic Adaptation:</source>
        <translation>色順応変換:</translation>
    </message>
    <message>
        <source>ICC Profile Version:</source>
        <translation>ICC バージョン:</translation>
    </message>
    <message>
        <source>Profile Type:</source>
        <translation>プロファイルの種類:</translation>
    </message>
    <message>
        <source>Test Pattern Setting</source>
        <translation>テストパターン設定</translation>
    </message>
    <message>
        <source>Patches:</source>
        <translation>パッチ:</translation>
    </message>
    <message>
        <source>User default</source>
        <translation>既定値に戻す</translation>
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
        <translation>キャリブレーション情報</translation>
    </message>
    <message>
        <source>Before : </source>
        <translation>補正前: </translation>
    </message>
    <message>
        <source>Verify : </source>
        <translation>検証: </translation>
    </message>
    <message>
        <source>&lt;p&gt;Please calibration first.&lt;/p&gt;</source>
        <translation>&lt;p&gt;最初に測定器を&lt;br/&gt;校正してください。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please turn to calibrate-zero mode .&lt;/p&gt;</source>
        <translation>&lt;p&gt;ダイヤルを校正の位置に合わせてください。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&amp;Calibrate</source>
        <translation>校正(&amp;C)</translation>
    </message>
    <message>
        <source>Please turn to measure mode then click next.</source>
        <translation>ダイヤルを測定の位置に合わせて、&lt;br/&gt;［次へ］をクリックしてください。</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Please do zero-calibrate CA310 first manually ,then click OK to calibrate monitor.</source>
        <translation>CA310 のゼロ校正を手動で行ってから、
［OK］をクリックしてください。
モニターのキャリブレーションが始まります。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>The instrument could not be calibrated. Please check it and start again.</source>
        <translation>測定器を校正できませんでした。測定器を確認して、最初からやり直してください。</translation>
    </message>
    <message>
        <source>The color space settings are not correct, please correct your colorspace settings!</source>
        <translation>色空間の設定が正しくありません。設定を見直してください。</translation>
    </message>
    <message>
        <source>PatternDialog</source>
        <translation>測定</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>測定</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Please put the colorimeter to center screen of monitor , then click Next.</source>
        <translation>測色器を画面の中央に
置いて、［次へ］を
クリックしてください。</translation>
    </message>
    <message>
        <source>Start Initialize scalar color space.</source>
        <translation>スケーラーの色空間を初期化中</translation>
    </message>
    <message>
        <source>Start measure panel default color space.</source>
        <translation>パネル本来の色空間の測定を開始</translation>
    </message>
    <message>
        <source>Measure panel default color space.</source>
        <translation>パネル本来の色空間を測定中</translation>
    </message>
    <message>
        <source>Adjust brightness to minimum.</source>
        <translation>輝度を最小に調整中</translation>
    </message>
    <message>
        <source>Adjust brightness to maximum.</source>
        <translation>輝度を最大に調整中</translation>
    </message>
    <message>
        <source>Adjust brightness to target.</source>
        <translation>輝度を目標値に調整中</translation>
    </message>
    <message>
        <source>Measure white pattern.</source>
        <translation>白を測定中</translation>
    </message>
    <message>
        <source>Measure black pattern.</source>
        <translation>黒を測定中</translation>
    </message>
    <message>
        <source>Measure red pattern.</source>
        <translation>赤を測定中</translation>
    </message>
    <message>
        <source>Measure green pattern.</source>
        <translation>緑を測定中</translation>
    </message>
    <message>
        <source>Measure blue pattern.</source>
        <translation>青を測定中</translation>
    </message>
    <message>
        <source>Measure gamma curve.</source>
        <translation>ガンマカーブを測定中</translation>
    </message>
    <message>
        <source>Write scalar data.</source>
        <translation>スケーラーにデータを書き込み中</translation>
    </message>
    <message>
        <source>Write scalar gamma data.</source>
        <translation>ガンマデータを書き込み中</translation>
    </message>
    <message>
        <source>Write scalar gamma data done.</source>
        <translation>ガンマデータの書き込みが完了</translation>
    </message>
    <message>
        <source>Apply scalar data.</source>
        <translation>スケーラーのデータを適用中</translation>
    </message>
    <message>
        <source>Uniformity calibration.</source>
        <translation>ユニフォミティを補正中</translation>
    </message>
    <message>
        <source>Verify.</source>
        <translation>検証中</translation>
    </message>
    <message>
        <source>Start verification.</source>
        <translation>検証を開始</translation>
    </message>
    <message>
        <source>Verify patterns.</source>
        <translation>パッチを検証中</translation>
    </message>
</context>
<context>
    <name>Pellucor</name>
    <message>
        <source>Initializing..%1</source>
        <translation>初期化中... %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Are you sure to delete this profile ?</source>
        <translation>このプロファイルを削除してもよろしいですか？</translation>
    </message>
    <message>
        <source>The detection of USB Hub is not configured correctly. Please unplug &amp; replug the USB cable to retry again.</source>
        <translation>USB ハブを正しく検出できません。USB ケーブルを接続し直してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The detection of Colorimeter is not configured correctly. Please plug it before program execution.</source>
        <translation>測色器を検出できません。測色器を接続してから実行してください。</translation>
    </message>
    <message>
        <source>The colorimeter has lost its factory calibration and would measure wrong colors. Please use another colorimeter.</source>
        <translation>この測色器は工場出荷時の校正データが失われているため、色を正しく測定できません。別の測色器を使用してください。</translation>
    </message>
    <message>
        <source>The monitor firmware is not supported for calibration, please go to tolvane update the new firmware then retry!</source>
        <translation>このモニターのファームウェアはキャリブレーションに対応していません。Tolvane から最新のファームウェアを入手して更新し、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Pellucor</source>
        <translation>Pellucor</translation>
    </message>
    <message>
        <source>The color space settings are not correct, please correct your colorspace settings!</source>
        <translation>色空間の設定が正しくありません。設定を見直してください。</translation>
    </message>
    <message>
        <source>Only supports models with hardware color calibration.</source>
        <translation>ハードウェアキャリブレーション対応機種でのみ使用できます。</translation>
    </message>
    <message>
        <source>Copyright © Tolvane. All rights reserved.</source>
        <translation>Copyright © Tolvane. All rights reserved.</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>はい(&amp;Y)</translation>
    </message>
    <message>
        <source>Confirm update to new version</source>
        <translation>更新の確認</translation>
    </message>
    <message>
        <source>A new software version is available. Would you like to update?</source>
        <translation>新しいバージョンがあります。更新しますか？</translation>
    </message>
    <message>
        <source>Device Selection</source>
        <translation>デバイスの選択</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>キャリブレーション</translation>
    </message>
    <message>
        <source>Verification</source>
        <translation>検証</translation>
    </message>
    <message>
        <source>History</source>
        <translation>履歴</translation>
    </message>
    <message>
        <source>Application Information</source>
        <translation>アプリケーション情報</translation>
    </message>
    <message>
        <source>Switch to Basic Mode</source>
        <translation>基本モードに切り替え</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>いいえ(&amp;N)</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>破棄</translation>
    </message>
    <message>
        <source>The selected monitor is no longer connected. Please select another monitor.</source>
        <translation>選択したモニターは接続されていません。別のモニターを選択してください。</translation>
    </message>
    <message>
        <source>The monitor&apos;s gamma cannot be set under Wayland, so no calibration can run in this session. Please log out, choose an X11 session (&quot;GNOME on Xorg&quot; under the gear button of Debian&apos;s login screen) and log in again. A verification runs in either session.</source>
        <translation>Wayland ではモニターのガンマを設定できないため、このセッションではキャリブレーションを実行できません。ログアウトして X11 セッション（Debian のログイン画面の歯車ボタンにある「GNOME on Xorg」）を選び、もう一度ログインしてください。検証はどちらでも実行できます。</translation>
    </message>
    <message>
        <source>This record belongs to another monitor than the one now chosen. Nothing was written.</source>
        <translation>この履歴は、現在選択しているモニターとは別のモニターのものです。何も書き込まれていません。</translation>
    </message>
    <message>
        <source>Not calibrated</source>
        <translation>未キャリブレーション</translation>
    </message>
</context>
<context>
    <name>Setting</name>
    <message>
        <source>no space is left on the disk</source>
        <translation>ディスクの空き容量がありません</translation>
    </message>
    <message>
        <source>no access</source>
        <translation>アクセス権がありません</translation>
    </message>
    <message>
        <source>a folder stands in its place</source>
        <translation>同じ名前のフォルダーがあります</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>ファイルが壊れています</translation>
    </message>
    <message>
        <source>system error %1</source>
        <translation>システムエラー %1</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read (%2). The default settings are in use, and changes to them cannot be saved.</source>
        <translation>設定ファイル %1 を読み込めません（%2）。既定の設定を使用します。設定の変更は保存できません。</translation>
    </message>
    <message>
        <source>The change to the settings could not be saved (%1). The settings file %2 keeps the earlier settings.</source>
        <translation>設定の変更を保存できませんでした（%1）。設定ファイル %2 には以前の設定が残っています。</translation>
    </message>
    <message>
        <source>The settings file was damaged. Settings that could not be read are back at their defaults. The damaged file is kept as %1.</source>
        <translation>設定ファイルが壊れていました。読み込めなかった設定は既定値に戻しました。壊れたファイルは %1 として保存してあります。</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged and cannot be set aside (%2). Settings that could not be read are at their defaults, and changes cannot be saved.</source>
        <translation>設定ファイル %1 は壊れていて、退避できません（%2）。読み込めなかった設定は既定値になっています。設定の変更は保存できません。</translation>
    </message>
</context>
<context>
    <name>SingleInstanceGuard</name>
    <message>
        <source>XDG_RUNTIME_DIR is not set</source>
        <translation>XDG_RUNTIME_DIR が設定されていません</translation>
    </message>
    <message>
        <source>it is not a folder of this user&apos;s alone</source>
        <translation>このユーザーだけのフォルダーではありません</translation>
    </message>
    <message>
        <source>the runtime folder</source>
        <translation>ランタイムフォルダー</translation>
    </message>
    <message>
        <source>its lock can be taken neither in %1 (%2) nor in %3 (%4)</source>
        <translation>%1（%2）にも %3（%4）にもロックを取得できません</translation>
    </message>
</context>
<context>
    <name>StoreNotices</name>
    <message>
        <source>Your own calibration settings could not be read:
%1

They are not shown, and changes to them cannot be saved.</source>
        <translation>ユーザー定義のキャリブレーション設定を読み込めませんでした:
%1

これらは表示されず、変更も保存できません。</translation>
    </message>
    <message>
        <source>Your own calibration settings are damaged on disk, and no copy of them could be kept:
%1

Those that could still be read (%2) are shown, but changes to them cannot be saved.</source>
        <translation>ディスク上のユーザー定義のキャリブレーション設定が破損しており、その複製も保存できませんでした:
%1

読み込めた設定 (%2 件) は表示されますが、変更は保存できません。</translation>
    </message>
    <message>
        <source>Your own calibration settings were damaged on disk. Those that could still be read (%1) are kept, and a copy of the damaged file was kept as:
%2</source>
        <translation>ディスク上のユーザー定義のキャリブレーション設定が破損していました。読み込めた設定 (%1 件) は保持され、破損したファイルの複製は次の名前で保存されました:
%2</translation>
    </message>
    <message>
        <source>The calibration history is damaged and could not be repaired:
%1

The records that could still be read are listed, but no calibration can be added to the history or removed from it until its folder can be written.</source>
        <translation>キャリブレーション履歴が破損しており、修復できませんでした:
%1

読み込めた記録は一覧に表示されますが、そのフォルダーに書き込めるようになるまで、履歴への追加や削除はできません。</translation>
    </message>
    <message>
        <source>The calibration history was damaged. A copy of it was kept as:
%1

The history was rebuilt from what could still be read. Records marked &quot;Damaged&quot; lack some of their settings and can only be deleted; calibrations that you had deleted may be listed again.</source>
        <translation>キャリブレーション履歴が破損していました。その複製は次の名前で保存されました:
%1

履歴は読み込めた内容から再構成されました。「破損」と表示された記録は設定の一部が失われているため、削除のみ可能です。また、以前に削除したキャリブレーションが再び表示される場合があります。</translation>
    </message>
    <message>
        <source>The calibration history cannot be read, because access to it is denied:
%1

Its records are listed from their record files, without their settings, and no calibration can be added to the history or removed from it until the file can be read.</source>
        <translation>キャリブレーション履歴へのアクセスが拒否されたため、読み込めません:
%1

記録は設定を除いて記録ファイルから一覧表示されます。このファイルを読み込めるようになるまで、履歴への追加や削除はできません。</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Pellucor cannot start, because it cannot make sure that no other copy of it runs: %1.</source>
        <translation>Pellucor は、ほかに実行中のものがないことを確かめられないため、起動できません: %1。</translation>
    </message>
</context>
<context>
    <name>widget_advanced_mode</name>
    <message>
        <source>Welcome to Tolvane Pellucor+</source>
        <translation>Tolvane Pellucor+ へようこそ</translation>
    </message>
    <message>
        <source>Please select your Monitor and Measurement device before Setting Monitor Calibration.</source>
        <translation>キャリブレーションを設定する前に、モニターと測定器を選択してください。</translation>
    </message>
    <message>
        <source>Please select your monitor. For best results, we recommend warming up the monitor at least 30 minutes before measuring.</source>
        <translation>モニターを選択してください。測定の前に 30 分以上のウォームアップをお勧めします。</translation>
    </message>
    <message>
        <source>Supports software calibration</source>
        <translation>ソフトウェア
調整に対応</translation>
    </message>
    <message>
        <source>Supports hardware calibration</source>
        <translation>ハードウェア
調整に対応</translation>
    </message>
    <message>
        <source>Not supported</source>
        <translation>非対応</translation>
    </message>
    <message>
        <source>Please connect one of the supported measurement device.</source>
        <translation>対応する測定器を接続してください。</translation>
    </message>
    <message>
        <source>Colorimeter</source>
        <translation>フィルター式</translation>
    </message>
    <message>
        <source>Spectrometer</source>
        <translation>分光式</translation>
    </message>
    <message>
        <source>Calibration Settings:</source>
        <translation>キャリブレーション設定:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Luminance:</source>
        <translation>輝度:</translation>
    </message>
    <message>
        <source>Target Luminance(cd/m2)</source>
        <translation>目標輝度 (cd/m²)</translation>
    </message>
    <message>
        <source>White point:</source>
        <translation>白色点:</translation>
    </message>
    <message>
        <source>Color Space:</source>
        <translation>色空間:</translation>
    </message>
    <message>
        <source>Red x:</source>
        <translation>赤 x:</translation>
    </message>
    <message>
        <source>Red y:</source>
        <translation>赤 y:</translation>
    </message>
    <message>
        <source>Green x:</source>
        <translation>緑 x:</translation>
    </message>
    <message>
        <source>Green y:</source>
        <translation>緑 y:</translation>
    </message>
    <message>
        <source>Blue x:</source>
        <translation>青 x:</translation>
    </message>
    <message>
        <source>Blue y:</source>
        <translation>青 y:</translation>
    </message>
    <message>
        <source>Gamma:</source>
        <translation>ガンマ:</translation>
    </message>
    <message>
        <source>Uniformity correction:</source>
        <translation>ユニフォミティ補正:</translation>
    </message>
    <message>
        <source>Save to:</source>
        <translation>保存先:</translation>
    </message>
    <message>
        <source>Last calibration:</source>
        <translation>前回の実行:</translation>
    </message>
    <message>
        <source>CIE1931 xyY</source>
        <translation>CIE1931 xyY</translation>
    </message>
    <message>
        <source>CIE1976u&apos;v&apos;</source>
        <translation>CIE1976 u&apos;v&apos;</translation>
    </message>
    <message>
        <source>More Settings</source>
        <translation>その他の設定</translation>
    </message>
    <message>
        <source>Start Calibration</source>
        <translation>キャリブレーション開始</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>プロファイル:</translation>
    </message>
    <message>
        <source>Test Pattern:</source>
        <translation>テストパターン:</translation>
    </message>
    <message>
        <source>Uniformity:</source>
        <translation>ユニフォミティ:</translation>
    </message>
    <message>
        <source>White Point:</source>
        <translation>白色点:</translation>
    </message>
    <message>
        <source>CCT:</source>
        <translation>色温度:</translation>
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
        <translation>検証開始</translation>
    </message>
    <message>
        <source>List All Saved History</source>
        <translation>すべての履歴を表示</translation>
    </message>
    <message>
        <source>Selected Monitor Only</source>
        <translation>選択中のモニターのみ</translation>
    </message>
    <message>
        <source>ICC Profile</source>
        <translation>ICC プロファイル</translation>
    </message>
    <message>
        <source>Monitor:</source>
        <translation>モニター:</translation>
    </message>
    <message>
        <source>Measurement Device:</source>
        <translation>測定器:</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日時</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>モニター</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>設定名</translation>
    </message>
    <message>
        <source>Uniformity</source>
        <translation>ユニフォミティ</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>プロファイル</translation>
    </message>
</context>
<context>
    <name>widget_basic_mode</name>
    <message>
        <source>Welcome to Tolvane Pellucor+
Please select your monitor device before setting hardware calibration.</source>
        <translation>Tolvane Pellucor+ へようこそ
ハードウェアキャリブレーションを設定する前に、
モニターを選択してください。</translation>
    </message>
    <message>
        <source>The monitor is selected.</source>
        <translation>モニターを選択しました。</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please select your measurement device.&lt;/p&gt;&lt;p&gt;- Colorimeters : &lt;/p&gt;&lt;p&gt;Lumidex&lt;sup&gt;&amp;#xae;&lt;/sup&gt; Wheel&lt;/p&gt;&lt;p&gt;X-Rite i1 Display Pro&lt;/p&gt;&lt;p&gt;Datacolor Spyder X&lt;/p&gt;&lt;p&gt;- Spectrometers :&lt;/p&gt;&lt;p&gt;X-Rite i1 Pro 2&lt;/p&gt;&lt;p&gt;X-Rite i1 Pro 3&lt;/p&gt;&lt;p&gt;X-Rite ColorMunki Photo&lt;/p&gt;&lt;p&gt;X-Rite ColorMunki Design&lt;/p&gt;&lt;p&gt;X-Rite i1Studio&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;測定器を選択してください。&lt;/p&gt;&lt;p&gt;- フィルター式:&lt;/p&gt;&lt;p&gt;Lumidex&lt;sup&gt;&amp;#xae;&lt;/sup&gt; Wheel&lt;/p&gt;&lt;p&gt;X-Rite i1 Display Pro&lt;/p&gt;&lt;p&gt;Datacolor Spyder X&lt;/p&gt;&lt;p&gt;- 分光式:&lt;/p&gt;&lt;p&gt;X-Rite i1 Pro 2&lt;/p&gt;&lt;p&gt;X-Rite i1 Pro 3&lt;/p&gt;&lt;p&gt;X-Rite ColorMunki Photo&lt;/p&gt;&lt;p&gt;X-Rite ColorMunki Design&lt;/p&gt;&lt;p&gt;X-Rite i1Studio&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>White Point:</source>
        <translation>白色点:</translation>
    </message>
    <message>
        <source>CCT:</source>
        <translation>色温度:</translation>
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
        <translation>色空間:</translation>
    </message>
    <message>
        <source>Red x:</source>
        <translation>赤 x:</translation>
    </message>
    <message>
        <source>Green x:</source>
        <translation>緑 x:</translation>
    </message>
    <message>
        <source>Blue x:</source>
        <translation>青 x:</translation>
    </message>
    <message>
        <source>Luminance:</source>
        <translation>輝度:</translation>
    </message>
    <message>
        <source>Target to:</source>
        <translation>保存先:</translation>
    </message>
    <message>
        <source>Last calibration:</source>
        <translation>前回の実行:</translation>
    </message>
    <message>
        <source>Start Calibration</source>
        <translation>キャリブレーション開始</translation>
    </message>
</context>
<context>
    <name>widget_pellucor_select</name>
    <message>
        <source>Basic mode</source>
        <translation>基本モード</translation>
    </message>
    <message>
        <source>Advanced mode</source>
        <translation>詳細モード</translation>
    </message>
    <message>
        <source>Skip this page and jump to selected mode next time.</source>
        <translation>次回からこの画面を省略し、選択したモードで起動する</translation>
    </message>
</context>
</TS>
