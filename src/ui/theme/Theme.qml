pragma Singleton
import QtQuick
import Vexora

// The palette, steps and component sizes every screen draws with. QML files use these names and
// never a colour, size or duration of their own; how the names are chosen is in
// docs/architecture.md ("Theme").
QtObject {
    // Palette: ground and surfaces, darkest first.
    readonly property color background: "#000000"
    readonly property color surface: ThemePalette.surface
    readonly property color surfaceRaised: "#202020"
    readonly property color surfaceHigh: "#2F2F2F"
    readonly property color control: "#3E3E3E"
    // Translucent dark red under side panels, the subtitle chooser and the player's messages.
    readonly property color panel: "#D5211F2C"
    // Where a picture is missing.
    readonly property color placeholder: "#9BB4B0B0"

    // Palette: text, white at falling strengths.
    readonly property color textPrimary: ThemePalette.textPrimary
    readonly property color textSecondary: Qt.rgba(1, 1, 1, 0.7)
    readonly property color textMuted: Qt.rgba(1, 1, 1, 0.6)
    readonly property color textHint: Qt.rgba(1, 1, 1, 0.54)

    // Palette: white veils for fields, hover and focus fills, outlines and progress tracks.
    readonly property color fillField: Qt.rgba(1, 1, 1, 0.02)
    readonly property color fillFaint: Qt.rgba(1, 1, 1, 0.05)
    readonly property color fillSubtle: Qt.rgba(1, 1, 1, 0.1)
    readonly property color fillStrong: Qt.rgba(1, 1, 1, 0.12)
    readonly property color track: Qt.rgba(1, 1, 1, 0.24)

    // Palette: black scrims over pictures and behind modal dialogs, strongest first.
    readonly property color scrim: Qt.rgba(0, 0, 0, 0.87)
    readonly property color scrimMedium: Qt.rgba(0, 0, 0, 0.54)
    readonly property color scrimSoft: ThemePalette.scrimSoft
    readonly property color scrimFaint: Qt.rgba(0, 0, 0, 0.3)

    // Palette: the red of the brand. `accent` marks what is live, current, liked or playing and
    // fills progress; `danger` is kept apart for input that is refused, so an error never reads as
    // a selection.
    readonly property color accent: "#E2231A"
    readonly property color accentTranslucent: Qt.rgba(0.89, 0.14, 0.1, 0.8)
    readonly property color accentLight: "#EF4907"
    readonly property color accentDark: "#BA280E"
    readonly property color accentMuted: "#92241D"
    readonly property color accentDim: "#5A1A14"
    readonly property color accentShade: "#2F0502"
    readonly property color accentGlow: "#42FF2C07"
    readonly property color focusRing: "#B61A15"
    readonly property color danger: "#FF0000"
    readonly property color info: "#1E6FE8"
    readonly property color attention: "#FFC107"
    // The mark of what is in use (the current playlist's check).
    readonly property color success: "#4CAF50"

    // Palette: the window's own title bar buttons, in the desktop's usual colours.
    readonly property color titleBarHover: "#2F6FDE"
    readonly property color titleBarPressed: "#1E4FB0"
    readonly property color titleBarCloseHover: "#E81123"
    readonly property color titleBarClosePressed: "#A50E1A"

    // Spacing steps: margins, paddings, gaps and offsets.
    readonly property int space2xs: 2
    readonly property int spaceXs: 4
    readonly property int spaceS: 6
    readonly property int spaceSm: 8
    readonly property int spaceM: 10
    readonly property int spaceMl: 12
    readonly property int spaceL: 15
    readonly property int spaceXl: 20
    readonly property int space2xl: 25
    readonly property int space3xl: 30
    readonly property int space4xl: 40
    readonly property int space5xl: 50
    readonly property int space6xl: 60
    readonly property int space7xl: 80
    readonly property int space8xl: 90
    readonly property int space9xl: 100

    // Corner radii.
    readonly property int radiusS: 4
    readonly property int radiusM: 6
    readonly property int radiusL: 8
    readonly property int radiusXl: 10
    readonly property int radius2xl: 12

    // Border widths above the 1 px hairline.
    readonly property real borderThin: 1.5
    readonly property int borderFocus: 2
    readonly property int borderGlow: 5

    // Font pixel sizes; page titles use fontSize5xl, detail titles fontSize6xl.
    readonly property int fontSize2xs: 12
    readonly property int fontSizeXs: 13
    readonly property int fontSizeS: 14
    readonly property int fontSizeSm: 15
    readonly property int fontSizeM: 16
    readonly property int fontSizeMl: 17
    readonly property int fontSizeL: 18
    readonly property int fontSizeXl: 20
    readonly property int fontSize2xl: 22
    readonly property int fontSize3xl: 30
    readonly property int fontSize4xl: 32
    readonly property int fontSize5xl: 38
    readonly property int fontSize6xl: 40
    readonly property real letterSpacingTitleBar: 0.7
    readonly property int letterSpacingPin: 20

    // Durations in milliseconds.
    readonly property int durationFast: 100
    readonly property int durationMedium: 200
    readonly property int durationSlow: 300
    readonly property int durationPressAndHold: 500
    readonly property int durationSpinnerTurn: 1200
    // The splash ring's step: ten a second.
    readonly property int durationRingStep: 100
    // Scrolling speed of a marquee text, in pixels per second.
    readonly property int marqueeSpeed: 50

    // Icon sizes.
    readonly property int iconXs: 16
    readonly property int iconS: 18
    readonly property int iconSm: 20
    readonly property int iconM: 22
    readonly property int iconMl: 25
    readonly property int iconL: 30
    readonly property int iconXl: 32
    readonly property int icon2xl: 35
    readonly property int icon3xl: 40

    // Controls shared by many screens.
    readonly property int controlHeight: 50
    readonly property int controlHeightS: 40
    readonly property int pillHeight: 43
    readonly property int chipHeight: 24
    readonly property int barHeight: 3
    readonly property int progressHeight: 5
    readonly property int dotSize: 4
    readonly property int rowWidth: 300
    readonly property int tileWidth: 200
    readonly property int buttonWidthS: 150
    readonly property int buttonWidth: 180
    readonly property int buttonWidthL: 200
    readonly property int buttonWidthXl: 220
    readonly property int spinnerSize: 80
    readonly property int backButtonSize: 51
    readonly property int copyButtonSize: 21
    readonly property int iconButtonHeight: 70
    readonly property int iconButtonHeightVertical: 140
    readonly property int ratingBadgeWidth: 30
    readonly property int ratingBadgeHeight: 20
    readonly property int sortButtonWidth: 250
    readonly property int sortMenuWidth: 280
    readonly property int sortMenuMaxHeight: 200
    readonly property int pageTitleIndent: 60
    readonly property int headerTextReserve: 150

    // Window: title bar, splash, dialogs.
    readonly property int titleBarButtonWidth: 46
    readonly property int titleBarLogoWidth: 43
    readonly property int titleBarLogoHeight: 26
    readonly property int splashLogoWidth: 250
    readonly property int splashLogoHeight: 150
    readonly property int splashRingSize: 100
    readonly property int dialogWidth: 600
    readonly property int accountDialogWidth: 700
    readonly property int accountDialogHeight: 350
    readonly property int subtitleDialogSize: 400
    readonly property int noConnectionPictureWidth: 400
    readonly property int pinErrorHeight: 20

    // Playlists pane: the round tiles, their icons and the current one's check badge.
    readonly property int playlistTileSize: 120
    readonly property int playlistAddIconSize: 50
    readonly property int playlistIconSize: 70
    readonly property int playlistBadgeSize: 30
    readonly property int playlistActionWidth: 250
    readonly property int playlistAddressHeight: 100
    // The guide sources dialog: one row per address, its offset between − and +.
    readonly property int guideRowHeight: 64
    readonly property int guideOffsetWidth: 90
    readonly property int guideStepButtonWidth: 36
    readonly property int guideRemoveWidth: 110
    // Subtitle settings and their colour wheel.
    readonly property int subtitleSettingRowHeight: 60
    readonly property int subtitleSwatchSize: 45
    readonly property int subtitlePreviewWidth: 350
    readonly property int subtitleSizeLabelWidth: 60
    readonly property int switchWidth: 48
    readonly property int switchHeight: 26
    readonly property int colorDialogWidth: 340
    readonly property int colorWheelSize: 260
    readonly property int colorWheelMarkerSize: 18
    // The on/off switch when on.
    readonly property color switchOn: "#4CAF50"

    // Home menu.
    readonly property int homeMenuWidth: 150
    readonly property int homeMenuWidthExpanded: 500
    readonly property int homeMenuLogoWidth: 100
    readonly property int homeMenuLogoHeight: 60
    readonly property int menuButtonSize: 45
    readonly property int menuButtonSizeLarge: 50

    // Settings.
    readonly property int settingsListWidth: 460
    readonly property int settingsListWidthLarge: 560
    readonly property int settingsListHeight: 480
    readonly property int settingsListHeightLarge: 600

    // Live TV.
    // Wide enough for four digits or a sub-channel number such as "10.1".
    readonly property int channelNumberWidth: 46
    // The channel number being typed on the remote, over the top-right corner.
    readonly property int numberDialFontSize: 72
    readonly property int numberDialMinWidth: 120
    readonly property int channelLogoWidth: 50
    readonly property int channelLogoHeight: 40
    readonly property int programRowHeight: 30
    readonly property int categoryMarkWidth: 5
    readonly property int categoryMarkHeight: 30

    // Movies and series: tiles, posters, facts, cast.
    readonly property int posterTileHeight: 250
    readonly property int posterWidth: 250
    readonly property int posterHeight: 350
    // The lowest a detail page's poster row gets to make room for what is under it.
    readonly property int posterHeightCompact: 220
    readonly property int contentInfoHeight: 210
    readonly property int dragGhostMinWidth: 100
    readonly property int factsRowHeight: 30
    readonly property int factsDotSize: 5
    readonly property int castTileHeight: 150
    readonly property int castTileHeightLarge: 180
    readonly property int castLabelHeight: 34
    readonly property int castLabelHeightLarge: 40
    readonly property int castPhotoWidth: 200
    readonly property int castPhotoWidthLarge: 270
    readonly property int castPhotoHeight: 300
    readonly property int castPhotoHeightLarge: 400
    readonly property int castMovieTileWidth: 150
    readonly property int castMovieTileWidthLarge: 200
    readonly property int castMovieTileHeight: 200
    readonly property int castMovieLabelHeight: 45
    readonly property int castMovieLabelHeightLarge: 50
    readonly property int castMovieListHeight: 210
    readonly property int castMovieListHeightLarge: 280
    readonly property int episodeProgressSpan: 250

    // Latest additions.
    readonly property int latestRowHeight: 260
    readonly property int latestRowHeightLarge: 300
    readonly property int latestInfoHeight: 210
    readonly property int latestInfoHeightLarge: 240

    // Catch-up.
    readonly property int dayTabHeight: 44
    readonly property int dayTabWidth: 130
    readonly property int programTileHeight: 150
    readonly property int programInfoHeight: 100

    // Search.
    readonly property int searchChannelTileWidth: 250
    readonly property int searchChannelTileHeight: 200
    readonly property int searchFieldWidth: 400
    readonly property int searchFieldWidthLarge: 500
    readonly property int searchRowHeight: 330
    readonly property int searchTileHeight: 320
    readonly property int searchTileTextHeight: 100

    // Player overlay.
    readonly property int playerTopBarHeight: 60
    readonly property int playerTopBarReserve: 400
    readonly property int playerNoticeMaxWidth: 420
    readonly property int playerMessageWidth: 400
    readonly property int noSignalMaxWidth: 320
    readonly property int volumeColumnWidth: 100
    readonly property int volumeSliderHeight: 150
    readonly property int playerThumbSize: 50
    readonly property int playerTitleHeight: 24
    readonly property int seekBarHeight: 20
    readonly property int playerButtonRowHeight: 56
    readonly property int sidePanelHeight: 630
    readonly property int episodeStripHeight: 240
    readonly property int episodeStripHeightFullScreen: 260
    readonly property int episodeBadgeSize: 22
    readonly property int episodeNumberWidth: 26
}
