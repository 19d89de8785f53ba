<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
<context>
    <name>vexora</name>
    <message id="account">
        <source>Account</source>
        <translation>חשבון</translation>
    </message>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>הוספת רשימת השמעה</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>הכול</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>יחס גובה-רוחב</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>רצועת שמע</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>אוטומטי</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>עדכון אוטומטי של שידורים חיים, סרטים וסדרות כל יומיים</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>עדכון אוטומטי של שידורים חיים, סרטים וסדרות בכל יום</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>עדכון אוטומטי של שידורים חיים, סרטים וסדרות בכל פעם</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>אוטומטי</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>חזרה</translation>
    </message>
    <message id="brightness">
        <source>Brightness</source>
        <translation>בהירות</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message id="cant_delete_demo">
        <source>You can't delete demo playlist.</source>
        <translation>לא ניתן למחוק את רשימת ההדגמה.</translation>
    </message>
    <message id="cant_edit_demo">
        <source>You can't edit demo playlist.</source>
        <translation>לא ניתן לערוך את רשימת ההדגמה.</translation>
    </message>
    <message id="cast">
        <source>Cast</source>
        <translation>שחקנים</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>צפייה חוזרת</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>שינוי שפה</translation>
    </message>
    <message id="channel_failed">
        <source>Did not play in this session</source>
        <translation>הניגון נכשל בהפעלה הנוכחית</translation>
    </message>
    <message id="clear">
        <source>Clear</source>
        <translation>ניקוי</translation>
    </message>
    <message id="clear_history">
        <source>Clear History</source>
        <translation>Clear History</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>סגירה</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>אימות סיסמה</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>התחברות</translation>
    </message>
    <message id="copy">
        <source>Copy</source>
        <translation>העתקה</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>הגרסה הנוכחית היא כבר הגרסה העדכנית ביותר</translation>
    </message>
    <message id="current_password_does_not_match">
        <source>Current password does not match</source>
        <translation>הסיסמה הנוכחית שגויה</translation>
    </message>
    <message id="current_password_is_required">
        <source>Please enter your current password</source>
        <translation>נא להזין את הסיסמה הנוכחית</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>מחיקה</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>מחיקת רשימת השמעה</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>לחצו על כן כדי למחוק את רשימת ההשמעה. לחצו על לא כדי לבטל</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>מפתח מכשיר</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>עריכה</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>הפעלת כתוביות</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>הזנת M3U</translation>
    </message>
    <message id="epg">
        <source>EPG</source>
        <translation>מדריך שידורים</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>יציאה</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>לחצו על כן כדי לצאת מהאפליקציה. לחצו על לא כדי לבטל.</translation>
    </message>
    <message id="fast_forward">
        <source>Fast forward</source>
        <translation>הרצה קדימה</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>מועדפים</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>חיפוש סרט</translation>
    </message>
    <message id="full_screen">
        <source>Full screen</source>
        <translation>מסך מלא</translation>
    </message>
    <message id="guide">
        <source>Guide</source>
        <translation>מדריך שידורים</translation>
    </message>
    <message id="guide_add_address">
        <source>Add a guide address</source>
        <translation>הוספת כתובת של מדריך</translation>
    </message>
    <message id="guide_added">
        <source>added</source>
        <translation>נוסף</translation>
    </message>
    <message id="guide_address_empty">
        <source>Enter a guide address</source>
        <translation>יש להזין כתובת של מדריך</translation>
    </message>
    <message id="guide_address_host">
        <source>The address names no server</source>
        <translation>הכתובת לא מציינת שרת</translation>
    </message>
    <message id="guide_address_invalid">
        <source>This address is not valid</source>
        <translation>הכתובת אינה תקינה</translation>
    </message>
    <message id="guide_address_kind">
        <source>A guide address starts with http://, https:// or file://, or is the full path of a file</source>
        <translation>כתובת של מדריך מתחילה ב-http://, https:// או file://, או שהיא הנתיב המלא של קובץ</translation>
    </message>
    <message id="guide_address_no_file">
        <source>There is no file at this path</source>
        <translation>אין קובץ בנתיב הזה</translation>
    </message>
    <message id="guide_address_present">
        <source>This address is already in the list</source>
        <translation>הכתובת כבר נמצאת ברשימה</translation>
    </message>
    <message id="guide_from_list">
        <source>from the list</source>
        <translation>מהרשימה</translation>
    </message>
    <message id="guide_loading">
        <source>Loading the guide: @size MB, @count programmes</source>
        <translation>טוען את המדריך: @size MB, @count תוכניות</translation>
    </message>
    <message id="guide_not_imported">
        <source>Not imported yet</source>
        <translation>עדיין לא יובא</translation>
    </message>
    <message id="guide_offset_earlier">
        <source>Half an hour earlier</source>
        <translation>חצי שעה מוקדם יותר</translation>
    </message>
    <message id="guide_offset_hours">
        <source>@hours h</source>
        <translation>@hours ש׳</translation>
    </message>
    <message id="guide_offset_later">
        <source>Half an hour later</source>
        <translation>חצי שעה מאוחר יותר</translation>
    </message>
    <message id="guide_remove">
        <source>Remove</source>
        <translation>הסרה</translation>
    </message>
    <message id="guide_sources">
        <source>Guide sources</source>
        <translation>מקורות המדריך</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>הסתרת קטגוריות שידור חי</translation>
    </message>
    <message id="hide_movie_category">
        <source>Hide Movie Categories</source>
        <translation>Hide Movie Categories</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>הסתרת קטגוריות סדרות</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>בית</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>תבנית 12 שעות</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>תבנית 24 שעות</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>שפה</translation>
    </message>
    <message id="last_added_movies">
        <source>Last Added Movies</source>
        <translation>סרטים שנוספו לאחרונה</translation>
    </message>
    <message id="last_added_series">
        <source>Last Added Series</source>
        <translation>סדרות שנוספו לאחרונה</translation>
    </message>
    <message id="live">
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>מיון ערוצים</translation>
    </message>
    <message id="live_stream_format">
        <source>Live Stream Format</source>
        <translation>תבנית שידור חי</translation>
    </message>
    <message id="live_tv">
        <source>Live TV</source>
        <translation>טלוויזיה בשידור חי</translation>
    </message>
    <message id="load_read">
        <source>%1 read</source>
        <translation>%1 נקראו</translation>
    </message>
    <message id="load_received">
        <source>%1 received</source>
        <translation>%1 התקבלו</translation>
    </message>
    <message id="load_waiting">
        <source>Waiting for the server…</source>
        <translation>ממתין לשרת…</translation>
    </message>
    <message id="loop">
        <source>Repeat</source>
        <translation>ניגון חוזר</translation>
    </message>
    <message id="m3u_is_required">
        <source>Please enter m3u</source>
        <translation>Please enter m3u</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>כתובת MAC</translation>
    </message>
    <message id="maximize">
        <source>Maximize</source>
        <translation>הגדלה</translation>
    </message>
    <message id="minimize">
        <source>Minimize</source>
        <translation>מזעור</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>סרטים</translation>
    </message>
    <message id="net_pass">
        <source>New Password</source>
        <translation>סיסמה חדשה</translation>
    </message>
    <message id="new_password_is_required">
        <source>Please enter a new password</source>
        <translation>נא להזין סיסמה חדשה</translation>
    </message>
    <message id="next">
        <source>Next</source>
        <translation>הבא</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>לא</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>אין רצועות שמע או שהן עדיין בטעינה</translation>
    </message>
    <message id="no_channel_number">
        <source>No channel @number</source>
        <translation>אין ערוץ @number</translation>
    </message>
    <message id="no_movies_found">
        <source>No movies found</source>
        <translation>לא נמצאו סרטים</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>אין כתוביות או שהן עדיין בטעינה</translation>
    </message>
    <message id="notification_body">
        <source>Vexora 4K Player is General Media Player and it doesnt include any content or playlists.</source>
        <translation>Vexora 4K Player הוא נגן מדיה כללי ואינו כולל תוכן או רשימות השמעה.</translation>
    </message>
    <message id="notification_title">
        <source>Vexora 4K Player doesnt sell playlist or subscriptions</source>
        <translation>Vexora 4K Player אינו מוכר רשימות השמעה או מינויים</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>כבוי</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message id="open_website">
        <source>Open Website</source>
        <translation>פתיחת האתר</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>מיון לפי תאריך הוספה</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>מיון לפי מספר</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>מיון לפי דירוג</translation>
    </message>
    <message id="parent_account_password_changed">
        <source>Failed to change parent account password</source>
        <translation>שינוי סיסמת בקרת ההורים נכשל</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>בקרת הורים</translation>
    </message>
    <message id="parent_pass_changed">
        <source>Parent password is changed successfully.</source>
        <translation>סיסמת בקרת ההורים שונתה בהצלחה.</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>סיסמה</translation>
    </message>
    <message id="password_confirm_is_required">
        <source>Please confirm new password</source>
        <translation>נא לאמת את הסיסמה החדשה</translation>
    </message>
    <message id="password_not_match">
        <source>Password does not match</source>
        <translation>הסיסמאות אינן תואמות</translation>
    </message>
    <message id="pause">
        <source>Pause</source>
        <translation>השהיה</translation>
    </message>
    <message id="picture_in_picture">
        <source>Picture in picture</source>
        <translation>תמונה בתוך תמונה</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>למטה משמאל</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>למטה מימין</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>מיקום תמונה בתוך תמונה</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>למעלה משמאל</translation>
    </message>
    <message id="pip_top_right">
        <source>Top Right</source>
        <translation>למעלה מימין</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>ניגון</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>מהירות ניגון</translation>
    </message>
    <message id="playback_connection_limit">
        <source>Your line has reached its connection limit. Stop watching on another device and try again.</source>
        <translation>המנוי שלך הגיע למגבלת החיבורים. נא להפסיק את הצפייה במכשיר אחר ולנסות שוב.</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>לחצו על כן כדי לצאת מהניגון. לחצו על לא כדי לבטל</translation>
    </message>
    <message id="playback_ended">
        <source>The stream has ended.</source>
        <translation>השידור הסתיים.</translation>
    </message>
    <message id="playback_not_found">
        <source>The provider has no stream at this address.</source>
        <translation>לספק אין שידור בכתובת הזו.</translation>
    </message>
    <message id="playback_provider_error">
        <source>The provider's server has a problem. Try again later.</source>
        <translation>יש בעיה בשרת של הספק. נא לנסות שוב מאוחר יותר.</translation>
    </message>
    <message id="playback_reconnecting">
        <source>Reconnecting (@attempt/@total)</source>
        <translation>מתחבר מחדש (@attempt/@total)</translation>
    </message>
    <message id="playback_refused">
        <source>The provider refused this stream.</source>
        <translation>הספק דחה את השידור הזה.</translation>
    </message>
    <message id="playback_stalled">
        <source>The stream stopped sending pictures.</source>
        <translation>השידור הפסיק לשלוח תמונה.</translation>
    </message>
    <message id="playback_unreachable">
        <source>Cannot reach the provider. Check your internet connection.</source>
        <translation>אין אפשרות להתחבר לספק. נא לבדוק את החיבור לאינטרנט.</translation>
    </message>
    <message id="playback_unsupported">
        <source>This stream's format cannot be played.</source>
        <translation>לא ניתן לנגן את התבנית של השידור הזה.</translation>
    </message>
    <message id="playlist">
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message id="playlist_expire_date">
        <source>Playlist Expiry Date</source>
        <translation>תאריך תפוגה של רשימת ההשמעה</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>שם רשימת ההשמעה</translation>
    </message>
    <message id="previous">
        <source>Previous</source>
        <translation>הקודם</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>נצפו לאחרונה</translation>
    </message>
    <message id="reload_portal">
        <source>Reload</source>
        <translation>טעינה מחדש</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>הסרה מהמועדפים</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>המשך</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>להמשיך את הניגון מהמיקום האחרון?</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>המשך צפייה</translation>
    </message>
    <message id="rewind">
        <source>Rewind</source>
        <translation>הרצה אחורה</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>חיפוש</translation>
    </message>
    <message id="search_category">
        <source>Search Category</source>
        <translation>חיפוש קטגוריה</translation>
    </message>
    <message id="search_channels">
        <source>Search Channels</source>
        <translation>חיפוש ערוצים</translation>
    </message>
    <message id="search_movies">
        <source>Search Movies</source>
        <translation>חיפוש סרטים</translation>
    </message>
    <message id="search_series">
        <source>Search Series</source>
        <translation>חיפוש סדרות</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>עונה</translation>
    </message>
    <message id="select_background_color">
        <source>Select Background Color</source>
        <translation>בחירת צבע רקע</translation>
    </message>
    <message id="select_subtitle_color">
        <source>Select Subtitle Color</source>
        <translation>בחירת צבע כתוביות</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>סדרות</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>הגדרות</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>מיון לפי א-ת</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>מיון לפי ת-א</translation>
    </message>
    <message id="sorting">
        <source>Sorting</source>
        <translation>Sorting</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>לעצור את הניגון?</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>עריכת רשימת השמעה</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>ברירת מחדל</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>רקע כתוביות</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>צבע כתוביות</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>גודל כתוביות</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>רצועת כתוביות</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>הגדרות כתוביות</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>תבנית שעה</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website</source>
        <translation>כדי להוסיף או לנהל את רשימות ההשמעה, השתמשו בערכים הבאים באתר</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>טריילר</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>לא ידוע</translation>
    </message>
    <message id="update_descr">
        <source>Version @version is available now. Please update your app version.</source>
        <translation>גרסה @version זמינה כעת. נא לעדכן את האפליקציה.</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>עדכון עכשיו</translation>
    </message>
    <message id="update_refused">
        <source>The update was refused: its download could not be verified</source>
        <translation>העדכון נדחה: לא ניתן היה לאמת את ההורדה</translation>
    </message>
    <message id="update_title">
        <source>New version is available now</source>
        <translation>גרסה חדשה זמינה כעת</translation>
    </message>
    <message id="version">
        <source>Version</source>
        <translation>גרסה</translation>
    </message>
    <message id="volume">
        <source>Volume</source>
        <translation>עוצמת קול</translation>
    </message>
    <message id="volume_down">
        <source>Volume down</source>
        <translation>הנמכת הקול</translation>
    </message>
    <message id="volume_up">
        <source>Volume up</source>
        <translation>הגברת הקול</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Watch Now</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>כן</translation>
    </message>
</context>
</TS>
