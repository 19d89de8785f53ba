<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi">
<context>
    <name>vexora</name>
    <message id="account">
        <source>Account</source>
        <translation>खाता</translation>
    </message>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>प्लेलिस्ट जोड़ें</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>सभी</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>स्क्रीन अनुपात</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>ऑडियो ट्रैक</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>ऑटो</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>लाइव, फ़िल्में और सीरीज़ हर 2 दिन में अपने-आप अपडेट करें</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>लाइव, फ़िल्में और सीरीज़ हर दिन अपने-आप अपडेट करें</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>लाइव, फ़िल्में और सीरीज़ हर बार अपने-आप अपडेट करें</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>स्वचालित</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>वापस</translation>
    </message>
    <message id="brightness">
        <source>Brightness</source>
        <translation>चमक</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message id="cant_delete_demo">
        <source>You can't delete demo playlist.</source>
        <translation>आप डेमो प्लेलिस्ट नहीं हटा सकते।</translation>
    </message>
    <message id="cant_edit_demo">
        <source>You can't edit demo playlist.</source>
        <translation>आप डेमो प्लेलिस्ट में बदलाव नहीं कर सकते।</translation>
    </message>
    <message id="cast">
        <source>Cast</source>
        <translation>कलाकार</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>कैच अप</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>भाषा बदलें</translation>
    </message>
    <message id="channel_failed">
        <source>Did not play in this session</source>
        <translation>इस सत्र में नहीं चल सका</translation>
    </message>
    <message id="clear">
        <source>Clear</source>
        <translation>साफ़ करें</translation>
    </message>
    <message id="clear_history">
        <source>Clear History</source>
        <translation>Clear History</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>पासवर्ड की पुष्टि करें</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>कनेक्ट करें</translation>
    </message>
    <message id="copy">
        <source>Copy</source>
        <translation>कॉपी करें</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>मौजूदा वर्शन पहले से ही नवीनतम है</translation>
    </message>
    <message id="current_password_does_not_match">
        <source>Current password does not match</source>
        <translation>मौजूदा पासवर्ड मेल नहीं खाता</translation>
    </message>
    <message id="current_password_is_required">
        <source>Please enter your current password</source>
        <translation>कृपया अपना मौजूदा पासवर्ड दर्ज करें</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>हटाएँ</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>प्लेलिस्ट हटाएँ</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>प्लेलिस्ट हटाने के लिए हाँ पर क्लिक करें। रद्द करने के लिए नहीं पर क्लिक करें</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>डिवाइस कुंजी</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>बदलें</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>सबटाइटल चालू करें</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>M3U दर्ज करें</translation>
    </message>
    <message id="epg">
        <source>EPG</source>
        <translation>टीवी गाइड</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>बाहर निकलें</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>ऐप से बाहर निकलने के लिए हाँ पर क्लिक करें। रद्द करने के लिए नहीं पर क्लिक करें।</translation>
    </message>
    <message id="fast_forward">
        <source>Fast forward</source>
        <translation>आगे बढ़ाएँ</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>पसंदीदा</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>फ़िल्म ढूँढें</translation>
    </message>
    <message id="full_screen">
        <source>Full screen</source>
        <translation>पूर्ण स्क्रीन</translation>
    </message>
    <message id="guide">
        <source>Guide</source>
        <translation>टीवी गाइड</translation>
    </message>
    <message id="guide_add_address">
        <source>Add a guide address</source>
        <translation>गाइड का पता जोड़ें</translation>
    </message>
    <message id="guide_added">
        <source>added</source>
        <translation>जोड़ा गया</translation>
    </message>
    <message id="guide_address_empty">
        <source>Enter a guide address</source>
        <translation>गाइड का पता दर्ज करें</translation>
    </message>
    <message id="guide_address_host">
        <source>The address names no server</source>
        <translation>इस पते में कोई सर्वर नहीं है</translation>
    </message>
    <message id="guide_address_invalid">
        <source>This address is not valid</source>
        <translation>यह पता मान्य नहीं है</translation>
    </message>
    <message id="guide_address_kind">
        <source>A guide address starts with http://, https:// or file://, or is the full path of a file</source>
        <translation>गाइड का पता http://, https:// या file:// से शुरू होता है, या किसी फ़ाइल का पूरा पथ होता है</translation>
    </message>
    <message id="guide_address_no_file">
        <source>There is no file at this path</source>
        <translation>इस पथ पर कोई फ़ाइल नहीं है</translation>
    </message>
    <message id="guide_address_present">
        <source>This address is already in the list</source>
        <translation>यह पता पहले से सूची में है</translation>
    </message>
    <message id="guide_from_list">
        <source>from the list</source>
        <translation>सूची से</translation>
    </message>
    <message id="guide_loading">
        <source>Loading the guide: @size MB, @count programmes</source>
        <translation>गाइड लोड हो रही है: @size MB, @count कार्यक्रम</translation>
    </message>
    <message id="guide_not_imported">
        <source>Not imported yet</source>
        <translation>अभी आयात नहीं हुआ</translation>
    </message>
    <message id="guide_offset_earlier">
        <source>Half an hour earlier</source>
        <translation>आधा घंटा पहले</translation>
    </message>
    <message id="guide_offset_hours">
        <source>@hours h</source>
        <translation>@hours घं</translation>
    </message>
    <message id="guide_offset_later">
        <source>Half an hour later</source>
        <translation>आधा घंटा बाद</translation>
    </message>
    <message id="guide_remove">
        <source>Remove</source>
        <translation>हटाएँ</translation>
    </message>
    <message id="guide_sources">
        <source>Guide sources</source>
        <translation>गाइड के स्रोत</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>लाइव श्रेणियाँ छिपाएँ</translation>
    </message>
    <message id="hide_movie_category">
        <source>Hide Movie Categories</source>
        <translation>Hide Movie Categories</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>सीरीज़ श्रेणियाँ छिपाएँ</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>होम</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>12 घंटे का फ़ॉर्मैट</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>24 घंटे का फ़ॉर्मैट</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>भाषाएँ</translation>
    </message>
    <message id="last_added_movies">
        <source>Last Added Movies</source>
        <translation>हाल ही में जोड़ी गई फ़िल्में</translation>
    </message>
    <message id="last_added_series">
        <source>Last Added Series</source>
        <translation>हाल ही में जोड़ी गई सीरीज़</translation>
    </message>
    <message id="live">
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>लाइव चैनल का क्रम</translation>
    </message>
    <message id="live_stream_format">
        <source>Live Stream Format</source>
        <translation>लाइव स्ट्रीम फ़ॉर्मैट</translation>
    </message>
    <message id="live_tv">
        <source>Live TV</source>
        <translation>लाइव टीवी</translation>
    </message>
    <message id="load_read">
        <source>%1 read</source>
        <translation>%1 पढ़े गए</translation>
    </message>
    <message id="load_received">
        <source>%1 received</source>
        <translation>%1 प्राप्त</translation>
    </message>
    <message id="load_waiting">
        <source>Waiting for the server…</source>
        <translation>सर्वर की प्रतीक्षा…</translation>
    </message>
    <message id="loop">
        <source>Repeat</source>
        <translation>दोहराएँ</translation>
    </message>
    <message id="m3u_is_required">
        <source>Please enter m3u</source>
        <translation>Please enter m3u</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>MAC पता</translation>
    </message>
    <message id="maximize">
        <source>Maximize</source>
        <translation>बड़ा करें</translation>
    </message>
    <message id="minimize">
        <source>Minimize</source>
        <translation>छोटा करें</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>फ़िल्में</translation>
    </message>
    <message id="net_pass">
        <source>New Password</source>
        <translation>नया पासवर्ड</translation>
    </message>
    <message id="new_password_is_required">
        <source>Please enter a new password</source>
        <translation>कृपया नया पासवर्ड दर्ज करें</translation>
    </message>
    <message id="next">
        <source>Next</source>
        <translation>अगला</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>नहीं</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>कोई ऑडियो ट्रैक नहीं है या अभी लोड नहीं हुआ</translation>
    </message>
    <message id="no_channel_number">
        <source>No channel @number</source>
        <translation>चैनल @number नहीं है</translation>
    </message>
    <message id="no_movies_found">
        <source>No movies found</source>
        <translation>कोई फ़िल्म नहीं मिली</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>कोई सबटाइटल नहीं है या अभी लोड नहीं हुआ</translation>
    </message>
    <message id="notification_body">
        <source>Vexora 4K Player is General Media Player and it doesnt include any content or playlists.</source>
        <translation>Vexora 4K Player एक सामान्य मीडिया प्लेयर है और इसमें कोई भी सामग्री या प्लेलिस्ट शामिल नहीं है।</translation>
    </message>
    <message id="notification_title">
        <source>Vexora 4K Player doesnt sell playlist or subscriptions</source>
        <translation>Vexora 4K Player कोई प्लेलिस्ट या सब्सक्रिप्शन नहीं बेचता</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>बंद</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message id="open_website">
        <source>Open Website</source>
        <translation>वेबसाइट खोलें</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>जोड़ने के क्रम में</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>नंबर के क्रम में</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>रेटिंग के क्रम में</translation>
    </message>
    <message id="parent_account_password_changed">
        <source>Failed to change parent account password</source>
        <translation>पैरेंटल कंट्रोल पासवर्ड बदला नहीं जा सका</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>पैरेंटल कंट्रोल</translation>
    </message>
    <message id="parent_pass_changed">
        <source>Parent password is changed successfully.</source>
        <translation>पैरेंटल कंट्रोल पासवर्ड सफलतापूर्वक बदल दिया गया।</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>पासवर्ड</translation>
    </message>
    <message id="password_confirm_is_required">
        <source>Please confirm new password</source>
        <translation>कृपया नए पासवर्ड की पुष्टि करें</translation>
    </message>
    <message id="password_not_match">
        <source>Password does not match</source>
        <translation>पासवर्ड मेल नहीं खाता</translation>
    </message>
    <message id="pause">
        <source>Pause</source>
        <translation>रोकें</translation>
    </message>
    <message id="picture_in_picture">
        <source>Picture in picture</source>
        <translation>पिक्चर-इन-पिक्चर</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>नीचे बाएँ</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>नीचे दाएँ</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>PIP की स्थिति</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>ऊपर बाएँ</translation>
    </message>
    <message id="pip_top_right">
        <source>Top Right</source>
        <translation>ऊपर दाएँ</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>चलाएँ</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>प्लेबैक की गति</translation>
    </message>
    <message id="playback_connection_limit">
        <source>Your line has reached its connection limit. Stop watching on another device and try again.</source>
        <translation>आपकी लाइन कनेक्शन की सीमा तक पहुँच गई है। कृपया किसी दूसरे डिवाइस पर देखना बंद करें और फिर से कोशिश करें।</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>प्लेबैक से बाहर निकलने के लिए हाँ पर क्लिक करें। रद्द करने के लिए नहीं पर क्लिक करें</translation>
    </message>
    <message id="playback_ended">
        <source>The stream has ended.</source>
        <translation>स्ट्रीम समाप्त हो गई है।</translation>
    </message>
    <message id="playback_not_found">
        <source>The provider has no stream at this address.</source>
        <translation>प्रदाता के पास इस पते पर कोई स्ट्रीम नहीं है।</translation>
    </message>
    <message id="playback_provider_error">
        <source>The provider's server has a problem. Try again later.</source>
        <translation>प्रदाता के सर्वर में कोई समस्या है। कृपया बाद में फिर से कोशिश करें।</translation>
    </message>
    <message id="playback_reconnecting">
        <source>Reconnecting (@attempt/@total)</source>
        <translation>फिर से कनेक्ट हो रहा है (@attempt/@total)</translation>
    </message>
    <message id="playback_refused">
        <source>The provider refused this stream.</source>
        <translation>प्रदाता ने इस स्ट्रीम को अस्वीकार कर दिया।</translation>
    </message>
    <message id="playback_stalled">
        <source>The stream stopped sending pictures.</source>
        <translation>स्ट्रीम ने तस्वीर भेजना बंद कर दिया है।</translation>
    </message>
    <message id="playback_unreachable">
        <source>Cannot reach the provider. Check your internet connection.</source>
        <translation>प्रदाता से संपर्क नहीं हो पा रहा है। कृपया अपना इंटरनेट कनेक्शन जाँचें।</translation>
    </message>
    <message id="playback_unsupported">
        <source>This stream's format cannot be played.</source>
        <translation>इस स्ट्रीम का फ़ॉर्मैट चलाया नहीं जा सकता।</translation>
    </message>
    <message id="playlist">
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message id="playlist_expire_date">
        <source>Playlist Expiry Date</source>
        <translation>प्लेलिस्ट की समाप्ति तिथि</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>प्लेलिस्ट का नाम</translation>
    </message>
    <message id="previous">
        <source>Previous</source>
        <translation>पिछला</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>हाल ही में देखे गए</translation>
    </message>
    <message id="reload_portal">
        <source>Reload</source>
        <translation>रीलोड करें</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>पसंदीदा से हटाएँ</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>जारी रखें</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>क्या प्लेबैक पिछली जगह से जारी रखें?</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>देखना जारी रखें</translation>
    </message>
    <message id="rewind">
        <source>Rewind</source>
        <translation>पीछे करें</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>खोजें</translation>
    </message>
    <message id="search_category">
        <source>Search Category</source>
        <translation>श्रेणी खोजें</translation>
    </message>
    <message id="search_channels">
        <source>Search Channels</source>
        <translation>चैनल खोजें</translation>
    </message>
    <message id="search_movies">
        <source>Search Movies</source>
        <translation>फ़िल्में खोजें</translation>
    </message>
    <message id="search_series">
        <source>Search Series</source>
        <translation>सीरीज़ खोजें</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>सीज़न</translation>
    </message>
    <message id="select_background_color">
        <source>Select Background Color</source>
        <translation>बैकग्राउंड का रंग चुनें</translation>
    </message>
    <message id="select_subtitle_color">
        <source>Select Subtitle Color</source>
        <translation>सबटाइटल का रंग चुनें</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>सीरीज़</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>सेटिंग</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>A-Z के क्रम में</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>Z-A के क्रम में</translation>
    </message>
    <message id="sorting">
        <source>Sorting</source>
        <translation>Sorting</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>प्लेबैक रोकें?</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>प्लेलिस्ट बदलें</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>डिफ़ॉल्ट</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>सबटाइटल का बैकग्राउंड</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>सबटाइटल का रंग</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>सबटाइटल का आकार</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>सबटाइटल ट्रैक</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>सबटाइटल सेटिंग</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>समय का फ़ॉर्मैट</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website</source>
        <translation>प्लेलिस्ट जोड़ने/प्रबंधित करने के लिए वेबसाइट पर नीचे दी गई जानकारी का उपयोग करें</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>ट्रेलर</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>अज्ञात</translation>
    </message>
    <message id="update_descr">
        <source>Version @version is available now. Please update your app version.</source>
        <translation>वर्शन @version अब उपलब्ध है। कृपया अपना ऐप अपडेट करें।</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>अभी अपडेट करें</translation>
    </message>
    <message id="update_refused">
        <source>The update was refused: its download could not be verified</source>
        <translation>अपडेट अस्वीकार किया गया: डाउनलोड को सत्यापित नहीं किया जा सका</translation>
    </message>
    <message id="update_title">
        <source>New version is available now</source>
        <translation>नया वर्शन अब उपलब्ध है</translation>
    </message>
    <message id="version">
        <source>Version</source>
        <translation>वर्शन</translation>
    </message>
    <message id="volume">
        <source>Volume</source>
        <translation>वॉल्यूम</translation>
    </message>
    <message id="volume_down">
        <source>Volume down</source>
        <translation>वॉल्यूम कम करें</translation>
    </message>
    <message id="volume_up">
        <source>Volume up</source>
        <translation>वॉल्यूम बढ़ाएँ</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Watch Now</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>हाँ</translation>
    </message>
</context>
</TS>
