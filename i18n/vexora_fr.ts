<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>vexora</name>
    <message id="account">
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>Ajouter une playlist</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>Format d'image</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>Piste audio</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>Mise à jour automatique des chaînes, films et séries tous les 2 jours</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>Mise à jour automatique des chaînes, films et séries chaque jour</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>Mise à jour automatique des chaînes, films et séries à chaque démarrage</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message id="brightness">
        <source>Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message id="cant_delete_demo">
        <source>You can't delete demo playlist.</source>
        <translation>Vous ne pouvez pas supprimer la playlist de démonstration.</translation>
    </message>
    <message id="cant_edit_demo">
        <source>You can't edit demo playlist.</source>
        <translation>Vous ne pouvez pas modifier la playlist de démonstration.</translation>
    </message>
    <message id="cast">
        <source>Cast</source>
        <translation>Distribution</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>Replay</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>Changer de langue</translation>
    </message>
    <message id="channel_failed">
        <source>Did not play in this session</source>
        <translation>Échec de la lecture pendant cette session</translation>
    </message>
    <message id="clear">
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message id="clear_history">
        <source>Clear History</source>
        <translation>Clear History</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>Confirmer le mot de passe</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>Se connecter</translation>
    </message>
    <message id="copy">
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>La version actuelle est déjà la plus récente</translation>
    </message>
    <message id="current_password_does_not_match">
        <source>Current password does not match</source>
        <translation>Le mot de passe actuel est incorrect</translation>
    </message>
    <message id="current_password_is_required">
        <source>Please enter your current password</source>
        <translation>Veuillez saisir votre mot de passe actuel</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>Supprimer la playlist</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>Cliquez sur Oui pour supprimer la playlist. Cliquez sur Non pour annuler</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>Clé de l'appareil</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>Activer les sous-titres</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>Saisir l'URL M3U</translation>
    </message>
    <message id="epg">
        <source>EPG</source>
        <translation>Guide TV</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>SORTIE</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>Cliquez sur Oui pour quitter l'application. Cliquez sur Non pour annuler.</translation>
    </message>
    <message id="fast_forward">
        <source>Fast forward</source>
        <translation>Avance rapide</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>Favori</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>Trouver un film</translation>
    </message>
    <message id="full_screen">
        <source>Full screen</source>
        <translation>Plein écran</translation>
    </message>
    <message id="guide">
        <source>Guide</source>
        <translation>Guide TV</translation>
    </message>
    <message id="guide_add_address">
        <source>Add a guide address</source>
        <translation>Ajouter l’adresse d’un guide</translation>
    </message>
    <message id="guide_added">
        <source>added</source>
        <translation>ajoutée</translation>
    </message>
    <message id="guide_address_empty">
        <source>Enter a guide address</source>
        <translation>Saisissez l’adresse d’un guide</translation>
    </message>
    <message id="guide_address_host">
        <source>The address names no server</source>
        <translation>L’adresse ne nomme aucun serveur</translation>
    </message>
    <message id="guide_address_invalid">
        <source>This address is not valid</source>
        <translation>Cette adresse n’est pas valide</translation>
    </message>
    <message id="guide_address_kind">
        <source>A guide address starts with http://, https:// or file://, or is the full path of a file</source>
        <translation>L’adresse d’un guide commence par http://, https:// ou file://, ou est le chemin complet d’un fichier</translation>
    </message>
    <message id="guide_address_no_file">
        <source>There is no file at this path</source>
        <translation>Aucun fichier à cet emplacement</translation>
    </message>
    <message id="guide_address_present">
        <source>This address is already in the list</source>
        <translation>Cette adresse est déjà dans la liste</translation>
    </message>
    <message id="guide_from_list">
        <source>from the list</source>
        <translation>de la liste</translation>
    </message>
    <message id="guide_loading">
        <source>Loading the guide: @size MB, @count programmes</source>
        <translation>Chargement du guide : @size Mo, @count programmes</translation>
    </message>
    <message id="guide_not_imported">
        <source>Not imported yet</source>
        <translation>Pas encore importé</translation>
    </message>
    <message id="guide_offset_earlier">
        <source>Half an hour earlier</source>
        <translation>Une demi-heure plus tôt</translation>
    </message>
    <message id="guide_offset_hours">
        <source>@hours h</source>
        <translation>@hours h</translation>
    </message>
    <message id="guide_offset_later">
        <source>Half an hour later</source>
        <translation>Une demi-heure plus tard</translation>
    </message>
    <message id="guide_remove">
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message id="guide_sources">
        <source>Guide sources</source>
        <translation>Sources du guide</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>Masquer les catégories TV</translation>
    </message>
    <message id="hide_movie_category">
        <source>Hide Movie Categories</source>
        <translation>Hide Movie Categories</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>Masquer les catégories de séries</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>Format 12 heures</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>Format 24 heures</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message id="last_added_movies">
        <source>Last Added Movies</source>
        <translation>Derniers films ajoutés</translation>
    </message>
    <message id="last_added_series">
        <source>Last Added Series</source>
        <translation>Dernières séries ajoutées</translation>
    </message>
    <message id="live">
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>Tri des chaînes</translation>
    </message>
    <message id="live_stream_format">
        <source>Live Stream Format</source>
        <translation>Format du flux en direct</translation>
    </message>
    <message id="live_tv">
        <source>Live TV</source>
        <translation>TV en direct</translation>
    </message>
    <message id="load_read">
        <source>%1 read</source>
        <translation>%1 lus</translation>
    </message>
    <message id="load_received">
        <source>%1 received</source>
        <translation>%1 reçus</translation>
    </message>
    <message id="load_waiting">
        <source>Waiting for the server…</source>
        <translation>En attente du serveur…</translation>
    </message>
    <message id="loop">
        <source>Repeat</source>
        <translation>Répéter</translation>
    </message>
    <message id="m3u_is_required">
        <source>Please enter m3u</source>
        <translation>Please enter m3u</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>Adresse MAC</translation>
    </message>
    <message id="maximize">
        <source>Maximize</source>
        <translation>Agrandir</translation>
    </message>
    <message id="minimize">
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>Films</translation>
    </message>
    <message id="net_pass">
        <source>New Password</source>
        <translation>Nouveau mot de passe</translation>
    </message>
    <message id="new_password_is_required">
        <source>Please enter a new password</source>
        <translation>Veuillez saisir un nouveau mot de passe</translation>
    </message>
    <message id="next">
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>Aucune piste audio ou chargement en cours</translation>
    </message>
    <message id="no_channel_number">
        <source>No channel @number</source>
        <translation>Aucune chaîne @number</translation>
    </message>
    <message id="no_movies_found">
        <source>No movies found</source>
        <translation>Aucun film trouvé</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>Aucun sous-titre ou chargement en cours</translation>
    </message>
    <message id="notification_body">
        <source>Vexora 4K Player is General Media Player and it doesnt include any content or playlists.</source>
        <translation>Vexora 4K Player est un lecteur multimédia généraliste et ne contient aucun contenu ni aucune playlist.</translation>
    </message>
    <message id="notification_title">
        <source>Vexora 4K Player doesnt sell playlist or subscriptions</source>
        <translation>Vexora 4K Player ne vend ni playlists ni abonnements</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="open_website">
        <source>Open Website</source>
        <translation>Ouvrir le site web</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>Trier par date d'ajout</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>Trier par numéro</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>Trier par note</translation>
    </message>
    <message id="parent_account_password_changed">
        <source>Failed to change parent account password</source>
        <translation>Échec de la modification du mot de passe du contrôle parental</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>Contrôle parental</translation>
    </message>
    <message id="parent_pass_changed">
        <source>Parent password is changed successfully.</source>
        <translation>Parent password is changed successfully.</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message id="password_confirm_is_required">
        <source>Please confirm new password</source>
        <translation>Veuillez confirmer le nouveau mot de passe</translation>
    </message>
    <message id="password_not_match">
        <source>Password does not match</source>
        <translation>Les mots de passe ne correspondent pas</translation>
    </message>
    <message id="pause">
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message id="picture_in_picture">
        <source>Picture in picture</source>
        <translation>Image dans l'image</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>En bas à gauche</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>En bas à droite</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>PIP Position</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>En haut à gauche</translation>
    </message>
    <message id="pip_top_right">
        <source>Top Right</source>
        <translation>En haut à droite</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>Vitesse de lecture</translation>
    </message>
    <message id="playback_connection_limit">
        <source>Your line has reached its connection limit. Stop watching on another device and try again.</source>
        <translation>Votre abonnement a atteint sa limite de connexions. Arrêtez la lecture sur un autre appareil et réessayez.</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>Cliquez sur OUI pour quitter la lecture. Cliquez sur NON pour annuler</translation>
    </message>
    <message id="playback_ended">
        <source>The stream has ended.</source>
        <translation>Le flux est terminé.</translation>
    </message>
    <message id="playback_not_found">
        <source>The provider has no stream at this address.</source>
        <translation>Le fournisseur n'a aucun flux à cette adresse.</translation>
    </message>
    <message id="playback_provider_error">
        <source>The provider's server has a problem. Try again later.</source>
        <translation>Le serveur du fournisseur rencontre un problème. Réessayez plus tard.</translation>
    </message>
    <message id="playback_reconnecting">
        <source>Reconnecting (@attempt/@total)</source>
        <translation>Reconnexion (@attempt/@total)</translation>
    </message>
    <message id="playback_refused">
        <source>The provider refused this stream.</source>
        <translation>Le fournisseur a refusé ce flux.</translation>
    </message>
    <message id="playback_stalled">
        <source>The stream stopped sending pictures.</source>
        <translation>Le flux n'envoie plus d'images.</translation>
    </message>
    <message id="playback_unreachable">
        <source>Cannot reach the provider. Check your internet connection.</source>
        <translation>Impossible de joindre le fournisseur. Vérifiez votre connexion Internet.</translation>
    </message>
    <message id="playback_unsupported">
        <source>This stream's format cannot be played.</source>
        <translation>Le format de ce flux ne peut pas être lu.</translation>
    </message>
    <message id="playlist">
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message id="playlist_expire_date">
        <source>Playlist Expiry Date</source>
        <translation>Date d'expiration de la playlist</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>Nom de la playlist</translation>
    </message>
    <message id="previous">
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>Vus récemment</translation>
    </message>
    <message id="reload_portal">
        <source>Reload</source>
        <translation>Recharger</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>Retirer des favoris</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>Reprendre la lecture à la dernière position ?</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>Reprendre la lecture</translation>
    </message>
    <message id="rewind">
        <source>Rewind</source>
        <translation>Retour rapide</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message id="search_category">
        <source>Search Category</source>
        <translation>Rechercher une catégorie</translation>
    </message>
    <message id="search_channels">
        <source>Search Channels</source>
        <translation>Rechercher des chaînes</translation>
    </message>
    <message id="search_movies">
        <source>Search Movies</source>
        <translation>Rechercher des films</translation>
    </message>
    <message id="search_series">
        <source>Search Series</source>
        <translation>Rechercher des séries</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>Saison</translation>
    </message>
    <message id="select_background_color">
        <source>Select Background Color</source>
        <translation>Choisir la couleur de fond</translation>
    </message>
    <message id="select_subtitle_color">
        <source>Select Subtitle Color</source>
        <translation>Choisir la couleur des sous-titres</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>Séries</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>Trier de A à Z</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>Trier de Z à A</translation>
    </message>
    <message id="sorting">
        <source>Sorting</source>
        <translation>Sorting</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>Arrêter la lecture ?</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>Modifier la playlist</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>Fond des sous-titres</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>Couleur des sous-titres</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>Taille des sous-titres</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>Piste de sous-titres</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>Réglages des sous-titres</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>Format de l'heure</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website</source>
        <translation>Pour ajouter ou gérer les playlists, utilisez les valeurs suivantes sur le site web</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>Bande-annonce</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message id="update_descr">
        <source>Version @version is available now. Please update your app version.</source>
        <translation>La version @version est disponible. Veuillez mettre à jour votre application.</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>Mettre à jour</translation>
    </message>
    <message id="update_refused">
        <source>The update was refused: its download could not be verified</source>
        <translation>La mise à jour a été refusée : le téléchargement n'a pas pu être vérifié</translation>
    </message>
    <message id="update_title">
        <source>New version is available now</source>
        <translation>Une nouvelle version est disponible</translation>
    </message>
    <message id="version">
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message id="volume">
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message id="volume_down">
        <source>Volume down</source>
        <translation>Baisser le volume</translation>
    </message>
    <message id="volume_up">
        <source>Volume up</source>
        <translation>Augmenter le volume</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Watch Now</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
</context>
</TS>
