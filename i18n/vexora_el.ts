<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
<context>
    <name>vexora</name>
    <message id="account">
        <source>Account</source>
        <translation>Λογαριασμός</translation>
    </message>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>Προσθήκη λίστας</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Όλα</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>Αναλογία εικόνας</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>Κομμάτι ήχου</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>Αυτόματο</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>Αυτόματη ενημέρωση Live, ταινιών και σειρών κάθε 2 ημέρες</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>Αυτόματη ενημέρωση Live, ταινιών και σειρών κάθε μέρα</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>Αυτόματη ενημέρωση Live, ταινιών και σειρών κάθε φορά</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>Αυτόματα</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Πίσω</translation>
    </message>
    <message id="brightness">
        <source>Brightness</source>
        <translation>Φωτεινότητα</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
    <message id="cant_delete_demo">
        <source>You can't delete demo playlist.</source>
        <translation>Δεν μπορείτε να διαγράψετε τη δοκιμαστική λίστα.</translation>
    </message>
    <message id="cant_edit_demo">
        <source>You can't edit demo playlist.</source>
        <translation>Δεν μπορείτε να επεξεργαστείτε τη δοκιμαστική λίστα.</translation>
    </message>
    <message id="cast">
        <source>Cast</source>
        <translation>Ηθοποιοί</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>Catch Up TV</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>Αλλαγή γλώσσας</translation>
    </message>
    <message id="channel_failed">
        <source>Did not play in this session</source>
        <translation>Η αναπαραγωγή απέτυχε σε αυτή τη συνεδρία</translation>
    </message>
    <message id="clear">
        <source>Clear</source>
        <translation>Απαλοιφή</translation>
    </message>
    <message id="clear_history">
        <source>Clear History</source>
        <translation>Clear History</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>Επιβεβαίωση κωδικού</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>Σύνδεση</translation>
    </message>
    <message id="copy">
        <source>Copy</source>
        <translation>Αντιγραφή</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>Η τρέχουσα έκδοση είναι ήδη η πιο πρόσφατη</translation>
    </message>
    <message id="current_password_does_not_match">
        <source>Current password does not match</source>
        <translation>Ο τρέχων κωδικός δεν είναι σωστός</translation>
    </message>
    <message id="current_password_is_required">
        <source>Please enter your current password</source>
        <translation>Εισαγάγετε τον τρέχοντα κωδικό σας</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>Διαγραφή λίστας</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>Πατήστε Ναι για να διαγράψετε τη λίστα. Πατήστε Όχι για ακύρωση</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>Κλειδί συσκευής</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Επεξεργασία</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>Ενεργοποίηση υποτίτλων</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>Εισαγωγή M3U</translation>
    </message>
    <message id="epg">
        <source>EPG</source>
        <translation>Οδηγός προγράμματος</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>ΕΞΟΔΟΣ</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>Πατήστε Ναι για έξοδο από την εφαρμογή. Πατήστε Όχι για ακύρωση.</translation>
    </message>
    <message id="fast_forward">
        <source>Fast forward</source>
        <translation>Γρήγορη προώθηση</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>Αγαπημένα</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>Εύρεση ταινίας</translation>
    </message>
    <message id="full_screen">
        <source>Full screen</source>
        <translation>Πλήρης οθόνη</translation>
    </message>
    <message id="guide">
        <source>Guide</source>
        <translation>Οδηγός TV</translation>
    </message>
    <message id="guide_add_address">
        <source>Add a guide address</source>
        <translation>Προσθήκη διεύθυνσης οδηγού</translation>
    </message>
    <message id="guide_added">
        <source>added</source>
        <translation>προστέθηκε</translation>
    </message>
    <message id="guide_address_empty">
        <source>Enter a guide address</source>
        <translation>Εισαγάγετε τη διεύθυνση ενός οδηγού</translation>
    </message>
    <message id="guide_address_host">
        <source>The address names no server</source>
        <translation>Η διεύθυνση δεν αναφέρει διακομιστή</translation>
    </message>
    <message id="guide_address_invalid">
        <source>This address is not valid</source>
        <translation>Αυτή η διεύθυνση δεν είναι έγκυρη</translation>
    </message>
    <message id="guide_address_kind">
        <source>A guide address starts with http://, https:// or file://, or is the full path of a file</source>
        <translation>Η διεύθυνση ενός οδηγού ξεκινά με http://, https:// ή file:// ή είναι η πλήρης διαδρομή ενός αρχείου</translation>
    </message>
    <message id="guide_address_no_file">
        <source>There is no file at this path</source>
        <translation>Δεν υπάρχει αρχείο σε αυτή τη διαδρομή</translation>
    </message>
    <message id="guide_address_present">
        <source>This address is already in the list</source>
        <translation>Αυτή η διεύθυνση υπάρχει ήδη στη λίστα</translation>
    </message>
    <message id="guide_from_list">
        <source>from the list</source>
        <translation>από τη λίστα</translation>
    </message>
    <message id="guide_loading">
        <source>Loading the guide: @size MB, @count programmes</source>
        <translation>Φόρτωση οδηγού: @size MB, @count προγράμματα</translation>
    </message>
    <message id="guide_not_imported">
        <source>Not imported yet</source>
        <translation>Δεν έχει εισαχθεί ακόμη</translation>
    </message>
    <message id="guide_offset_earlier">
        <source>Half an hour earlier</source>
        <translation>Μισή ώρα νωρίτερα</translation>
    </message>
    <message id="guide_offset_hours">
        <source>@hours h</source>
        <translation>@hours ώ</translation>
    </message>
    <message id="guide_offset_later">
        <source>Half an hour later</source>
        <translation>Μισή ώρα αργότερα</translation>
    </message>
    <message id="guide_remove">
        <source>Remove</source>
        <translation>Αφαίρεση</translation>
    </message>
    <message id="guide_sources">
        <source>Guide sources</source>
        <translation>Πηγές οδηγού</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>Απόκρυψη κατηγοριών Live</translation>
    </message>
    <message id="hide_movie_category">
        <source>Hide Movie Categories</source>
        <translation>Hide Movie Categories</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>Απόκρυψη κατηγοριών σειρών</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Αρχική</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>12ωρη μορφή</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>24ωρη μορφή</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Γλώσσα</translation>
    </message>
    <message id="last_added_movies">
        <source>Last Added Movies</source>
        <translation>Πρόσφατες ταινίες</translation>
    </message>
    <message id="last_added_series">
        <source>Last Added Series</source>
        <translation>Πρόσφατες σειρές</translation>
    </message>
    <message id="live">
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>Ταξινόμηση καναλιών</translation>
    </message>
    <message id="live_stream_format">
        <source>Live Stream Format</source>
        <translation>Μορφή ζωντανής ροής</translation>
    </message>
    <message id="live_tv">
        <source>Live TV</source>
        <translation>Ζωντανή TV</translation>
    </message>
    <message id="load_read">
        <source>%1 read</source>
        <translation>%1 διαβάστηκαν</translation>
    </message>
    <message id="load_received">
        <source>%1 received</source>
        <translation>%1 ελήφθησαν</translation>
    </message>
    <message id="load_waiting">
        <source>Waiting for the server…</source>
        <translation>Αναμονή για τον διακομιστή…</translation>
    </message>
    <message id="loop">
        <source>Repeat</source>
        <translation>Επανάληψη</translation>
    </message>
    <message id="m3u_is_required">
        <source>Please enter m3u</source>
        <translation>Please enter m3u</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>Διεύθυνση MAC</translation>
    </message>
    <message id="maximize">
        <source>Maximize</source>
        <translation>Μεγιστοποίηση</translation>
    </message>
    <message id="minimize">
        <source>Minimize</source>
        <translation>Ελαχιστοποίηση</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>Ταινίες</translation>
    </message>
    <message id="net_pass">
        <source>New Password</source>
        <translation>Νέος κωδικός</translation>
    </message>
    <message id="new_password_is_required">
        <source>Please enter a new password</source>
        <translation>Εισαγάγετε νέο κωδικό</translation>
    </message>
    <message id="next">
        <source>Next</source>
        <translation>Επόμενο</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>Όχι</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>Δεν υπάρχουν κομμάτια ήχου ή δεν έχουν φορτωθεί ακόμα</translation>
    </message>
    <message id="no_channel_number">
        <source>No channel @number</source>
        <translation>Δεν υπάρχει κανάλι @number</translation>
    </message>
    <message id="no_movies_found">
        <source>No movies found</source>
        <translation>Δεν βρέθηκαν ταινίες</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>Δεν υπάρχουν υπότιτλοι ή δεν έχουν φορτωθεί ακόμα</translation>
    </message>
    <message id="notification_body">
        <source>Vexora 4K Player is General Media Player and it doesnt include any content or playlists.</source>
        <translation>Το Vexora 4K Player είναι ένα γενικό πρόγραμμα αναπαραγωγής πολυμέσων και δεν περιέχει κανένα περιεχόμενο ή λίστα.</translation>
    </message>
    <message id="notification_title">
        <source>Vexora 4K Player doesnt sell playlist or subscriptions</source>
        <translation>Το Vexora 4K Player δεν πουλά λίστες ή συνδρομές</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Ανενεργό</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>ΟΚ</translation>
    </message>
    <message id="open_website">
        <source>Open Website</source>
        <translation>Άνοιγμα ιστότοπου</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>Ταξινόμηση κατά προσθήκη</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>Ταξινόμηση κατά αριθμό</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>Ταξινόμηση κατά βαθμολογία</translation>
    </message>
    <message id="parent_account_password_changed">
        <source>Failed to change parent account password</source>
        <translation>Η αλλαγή του κωδικού γονικού ελέγχου απέτυχε</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>Γονικός έλεγχος</translation>
    </message>
    <message id="parent_pass_changed">
        <source>Parent password is changed successfully.</source>
        <translation>Ο κωδικός γονικού ελέγχου άλλαξε με επιτυχία.</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Κωδικός</translation>
    </message>
    <message id="password_confirm_is_required">
        <source>Please confirm new password</source>
        <translation>Επιβεβαιώστε τον νέο κωδικό</translation>
    </message>
    <message id="password_not_match">
        <source>Password does not match</source>
        <translation>Οι κωδικοί δεν ταιριάζουν</translation>
    </message>
    <message id="pause">
        <source>Pause</source>
        <translation>Παύση</translation>
    </message>
    <message id="picture_in_picture">
        <source>Picture in picture</source>
        <translation>Εικόνα σε εικόνα</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>Κάτω αριστερά</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>Κάτω δεξιά</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>Θέση PIP</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>Πάνω αριστερά</translation>
    </message>
    <message id="pip_top_right">
        <source>Top Right</source>
        <translation>Πάνω δεξιά</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>Αναπαραγωγή</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>Ταχύτητα αναπαραγωγής</translation>
    </message>
    <message id="playback_connection_limit">
        <source>Your line has reached its connection limit. Stop watching on another device and try again.</source>
        <translation>Η συνδρομή σας έφτασε το όριο συνδέσεων. Σταματήστε την προβολή σε άλλη συσκευή και δοκιμάστε ξανά.</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>Πατήστε ΝΑΙ για έξοδο από την αναπαραγωγή. Πατήστε ΟΧΙ για ακύρωση</translation>
    </message>
    <message id="playback_ended">
        <source>The stream has ended.</source>
        <translation>Η ροή τερματίστηκε.</translation>
    </message>
    <message id="playback_not_found">
        <source>The provider has no stream at this address.</source>
        <translation>Ο πάροχος δεν έχει ροή σε αυτή τη διεύθυνση.</translation>
    </message>
    <message id="playback_provider_error">
        <source>The provider's server has a problem. Try again later.</source>
        <translation>Ο διακομιστής του παρόχου αντιμετωπίζει πρόβλημα. Δοκιμάστε ξανά αργότερα.</translation>
    </message>
    <message id="playback_reconnecting">
        <source>Reconnecting (@attempt/@total)</source>
        <translation>Επανασύνδεση (@attempt/@total)</translation>
    </message>
    <message id="playback_refused">
        <source>The provider refused this stream.</source>
        <translation>Ο πάροχος απέρριψε αυτή τη ροή.</translation>
    </message>
    <message id="playback_stalled">
        <source>The stream stopped sending pictures.</source>
        <translation>Η ροή σταμάτησε να στέλνει εικόνα.</translation>
    </message>
    <message id="playback_unreachable">
        <source>Cannot reach the provider. Check your internet connection.</source>
        <translation>Δεν είναι δυνατή η σύνδεση με τον πάροχο. Ελέγξτε τη σύνδεσή σας στο διαδίκτυο.</translation>
    </message>
    <message id="playback_unsupported">
        <source>This stream's format cannot be played.</source>
        <translation>Η μορφή αυτής της ροής δεν μπορεί να αναπαραχθεί.</translation>
    </message>
    <message id="playlist">
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message id="playlist_expire_date">
        <source>Playlist Expiry Date</source>
        <translation>Ημερομηνία λήξης λίστας</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>Όνομα λίστας</translation>
    </message>
    <message id="previous">
        <source>Previous</source>
        <translation>Προηγούμενο</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>Προβλήθηκαν πρόσφατα</translation>
    </message>
    <message id="reload_portal">
        <source>Reload</source>
        <translation>Επαναφόρτωση</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>Αφαίρεση από τα αγαπημένα</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>Συνέχεια</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>Συνέχεια αναπαραγωγής από το σημείο που σταματήσατε;</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>Συνεχίστε να βλέπετε</translation>
    </message>
    <message id="rewind">
        <source>Rewind</source>
        <translation>Γρήγορη επιστροφή</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Αναζήτηση</translation>
    </message>
    <message id="search_category">
        <source>Search Category</source>
        <translation>Αναζήτηση κατηγορίας</translation>
    </message>
    <message id="search_channels">
        <source>Search Channels</source>
        <translation>Αναζήτηση καναλιών</translation>
    </message>
    <message id="search_movies">
        <source>Search Movies</source>
        <translation>Αναζήτηση ταινιών</translation>
    </message>
    <message id="search_series">
        <source>Search Series</source>
        <translation>Αναζήτηση σειρών</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>Σεζόν</translation>
    </message>
    <message id="select_background_color">
        <source>Select Background Color</source>
        <translation>Επιλογή χρώματος φόντου</translation>
    </message>
    <message id="select_subtitle_color">
        <source>Select Subtitle Color</source>
        <translation>Επιλογή χρώματος υποτίτλων</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>Σειρές</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>Ταξινόμηση Α-Ω</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>Ταξινόμηση Ω-Α</translation>
    </message>
    <message id="sorting">
        <source>Sorting</source>
        <translation>Sorting</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>Διακοπή αναπαραγωγής;</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>Επεξεργασία λίστας</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>Προεπιλογή</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>Φόντο υποτίτλων</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>Χρώμα υποτίτλων</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>Μέγεθος υποτίτλων</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>Κομμάτι υποτίτλων</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>Ρυθμίσεις υποτίτλων</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>Μορφή ώρας</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website</source>
        <translation>Για να προσθέσετε ή να διαχειριστείτε τις λίστες, χρησιμοποιήστε τα παρακάτω στοιχεία στον ιστότοπο</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>Τρέιλερ</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>Άγνωστο</translation>
    </message>
    <message id="update_descr">
        <source>Version @version is available now. Please update your app version.</source>
        <translation>Η έκδοση @version είναι πλέον διαθέσιμη. Ενημερώστε την εφαρμογή σας.</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>Ενημέρωση τώρα</translation>
    </message>
    <message id="update_refused">
        <source>The update was refused: its download could not be verified</source>
        <translation>Η ενημέρωση απορρίφθηκε: η λήψη δεν ήταν δυνατό να επαληθευτεί</translation>
    </message>
    <message id="update_title">
        <source>New version is available now</source>
        <translation>Νέα έκδοση διαθέσιμη</translation>
    </message>
    <message id="version">
        <source>Version</source>
        <translation>Έκδοση</translation>
    </message>
    <message id="volume">
        <source>Volume</source>
        <translation>Ένταση ήχου</translation>
    </message>
    <message id="volume_down">
        <source>Volume down</source>
        <translation>Μείωση έντασης</translation>
    </message>
    <message id="volume_up">
        <source>Volume up</source>
        <translation>Αύξηση έντασης</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Watch Now</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Ναι</translation>
    </message>
</context>
</TS>
