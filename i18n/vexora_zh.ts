<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh">
<context>
    <name>vexora</name>
    <message id="account">
        <source>Account</source>
        <translation>账户</translation>
    </message>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>添加播放列表</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>画面比例</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>音轨</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>每 2 天自动更新直播、电影和剧集</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>每天自动更新直播、电影和剧集</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>每次都自动更新直播、电影和剧集</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message id="brightness">
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message id="cant_delete_demo">
        <source>You can't delete demo playlist.</source>
        <translation>无法删除演示播放列表。</translation>
    </message>
    <message id="cant_edit_demo">
        <source>You can't edit demo playlist.</source>
        <translation>无法编辑演示播放列表。</translation>
    </message>
    <message id="cast">
        <source>Cast</source>
        <translation>演员</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>回看</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>更改语言</translation>
    </message>
    <message id="channel_failed">
        <source>Did not play in this session</source>
        <translation>本次会话中播放失败</translation>
    </message>
    <message id="clear">
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message id="clear_history">
        <source>Clear History</source>
        <translation>Clear History</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>确认密码</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message id="copy">
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>当前已是最新版本</translation>
    </message>
    <message id="current_password_does_not_match">
        <source>Current password does not match</source>
        <translation>当前密码不正确</translation>
    </message>
    <message id="current_password_is_required">
        <source>Please enter your current password</source>
        <translation>请输入当前密码</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>删除播放列表</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>点击“是”删除该播放列表，点击“否”取消</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>设备密钥</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>启用字幕</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>输入 M3U</translation>
    </message>
    <message id="epg">
        <source>EPG</source>
        <translation>节目单</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>退出</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>点击“是”退出应用，点击“否”取消。</translation>
    </message>
    <message id="fast_forward">
        <source>Fast forward</source>
        <translation>快进</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>收藏</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>查找电影</translation>
    </message>
    <message id="full_screen">
        <source>Full screen</source>
        <translation>全屏</translation>
    </message>
    <message id="guide">
        <source>Guide</source>
        <translation>节目指南</translation>
    </message>
    <message id="guide_add_address">
        <source>Add a guide address</source>
        <translation>添加节目指南地址</translation>
    </message>
    <message id="guide_added">
        <source>added</source>
        <translation>已添加</translation>
    </message>
    <message id="guide_address_empty">
        <source>Enter a guide address</source>
        <translation>请输入节目指南地址</translation>
    </message>
    <message id="guide_address_host">
        <source>The address names no server</source>
        <translation>该地址未指明服务器</translation>
    </message>
    <message id="guide_address_invalid">
        <source>This address is not valid</source>
        <translation>该地址无效</translation>
    </message>
    <message id="guide_address_kind">
        <source>A guide address starts with http://, https:// or file://, or is the full path of a file</source>
        <translation>节目指南地址以 http://、https:// 或 file:// 开头，或为文件的完整路径</translation>
    </message>
    <message id="guide_address_no_file">
        <source>There is no file at this path</source>
        <translation>此路径下没有文件</translation>
    </message>
    <message id="guide_address_present">
        <source>This address is already in the list</source>
        <translation>该地址已在列表中</translation>
    </message>
    <message id="guide_from_list">
        <source>from the list</source>
        <translation>来自列表</translation>
    </message>
    <message id="guide_loading">
        <source>Loading the guide: @size MB, @count programmes</source>
        <translation>正在加载节目指南：@size MB，@count 个节目</translation>
    </message>
    <message id="guide_not_imported">
        <source>Not imported yet</source>
        <translation>尚未导入</translation>
    </message>
    <message id="guide_offset_earlier">
        <source>Half an hour earlier</source>
        <translation>提前半小时</translation>
    </message>
    <message id="guide_offset_hours">
        <source>@hours h</source>
        <translation>@hours 小时</translation>
    </message>
    <message id="guide_offset_later">
        <source>Half an hour later</source>
        <translation>推后半小时</translation>
    </message>
    <message id="guide_remove">
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message id="guide_sources">
        <source>Guide sources</source>
        <translation>节目指南来源</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>隐藏直播分类</translation>
    </message>
    <message id="hide_movie_category">
        <source>Hide Movie Categories</source>
        <translation>Hide Movie Categories</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>隐藏剧集分类</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>首页</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>12 小时制</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>24 小时制</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message id="last_added_movies">
        <source>Last Added Movies</source>
        <translation>最新添加的电影</translation>
    </message>
    <message id="last_added_series">
        <source>Last Added Series</source>
        <translation>最新添加的剧集</translation>
    </message>
    <message id="live">
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>直播频道排序</translation>
    </message>
    <message id="live_stream_format">
        <source>Live Stream Format</source>
        <translation>直播流格式</translation>
    </message>
    <message id="live_tv">
        <source>Live TV</source>
        <translation>电视直播</translation>
    </message>
    <message id="load_read">
        <source>%1 read</source>
        <translation>已读取 %1</translation>
    </message>
    <message id="load_received">
        <source>%1 received</source>
        <translation>已接收 %1</translation>
    </message>
    <message id="load_waiting">
        <source>Waiting for the server…</source>
        <translation>正在等待服务器…</translation>
    </message>
    <message id="loop">
        <source>Repeat</source>
        <translation>循环播放</translation>
    </message>
    <message id="m3u_is_required">
        <source>Please enter m3u</source>
        <translation>Please enter m3u</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>MAC 地址</translation>
    </message>
    <message id="maximize">
        <source>Maximize</source>
        <translation>最大化</translation>
    </message>
    <message id="minimize">
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>电影</translation>
    </message>
    <message id="net_pass">
        <source>New Password</source>
        <translation>新密码</translation>
    </message>
    <message id="new_password_is_required">
        <source>Please enter a new password</source>
        <translation>请输入新密码</translation>
    </message>
    <message id="next">
        <source>Next</source>
        <translation>下一个</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>否</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>没有音轨或尚未加载</translation>
    </message>
    <message id="no_channel_number">
        <source>No channel @number</source>
        <translation>没有频道 @number</translation>
    </message>
    <message id="no_movies_found">
        <source>No movies found</source>
        <translation>未找到电影</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>没有字幕或尚未加载</translation>
    </message>
    <message id="notification_body">
        <source>Vexora 4K Player is General Media Player and it doesnt include any content or playlists.</source>
        <translation>Vexora 4K Player 是通用媒体播放器，不包含任何内容或播放列表。</translation>
    </message>
    <message id="notification_title">
        <source>Vexora 4K Player doesnt sell playlist or subscriptions</source>
        <translation>Vexora 4K Player 不出售播放列表或订阅服务</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>关闭</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message id="open_website">
        <source>Open Website</source>
        <translation>打开网站</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>按添加时间排序</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>按编号排序</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>按评分排序</translation>
    </message>
    <message id="parent_account_password_changed">
        <source>Failed to change parent account password</source>
        <translation>家长账户密码修改失败</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>家长控制</translation>
    </message>
    <message id="parent_pass_changed">
        <source>Parent password is changed successfully.</source>
        <translation>家长密码修改成功。</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message id="password_confirm_is_required">
        <source>Please confirm new password</source>
        <translation>请确认新密码</translation>
    </message>
    <message id="password_not_match">
        <source>Password does not match</source>
        <translation>两次输入的密码不一致</translation>
    </message>
    <message id="pause">
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message id="picture_in_picture">
        <source>Picture in picture</source>
        <translation>画中画</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>左下</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>右下</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>画中画位置</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>左上</translation>
    </message>
    <message id="pip_top_right">
        <source>Top Right</source>
        <translation>右上</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>播放速度</translation>
    </message>
    <message id="playback_connection_limit">
        <source>Your line has reached its connection limit. Stop watching on another device and try again.</source>
        <translation>您的线路已达到连接数上限。请在其他设备上停止观看后重试。</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>点击“是”退出播放，点击“否”取消</translation>
    </message>
    <message id="playback_ended">
        <source>The stream has ended.</source>
        <translation>视频流已结束。</translation>
    </message>
    <message id="playback_not_found">
        <source>The provider has no stream at this address.</source>
        <translation>提供商在此地址没有视频流。</translation>
    </message>
    <message id="playback_provider_error">
        <source>The provider's server has a problem. Try again later.</source>
        <translation>提供商的服务器出现问题，请稍后重试。</translation>
    </message>
    <message id="playback_reconnecting">
        <source>Reconnecting (@attempt/@total)</source>
        <translation>正在重新连接（@attempt/@total）</translation>
    </message>
    <message id="playback_refused">
        <source>The provider refused this stream.</source>
        <translation>提供商拒绝了该视频流。</translation>
    </message>
    <message id="playback_stalled">
        <source>The stream stopped sending pictures.</source>
        <translation>视频流已停止发送画面。</translation>
    </message>
    <message id="playback_unreachable">
        <source>Cannot reach the provider. Check your internet connection.</source>
        <translation>无法连接到提供商，请检查您的网络连接。</translation>
    </message>
    <message id="playback_unsupported">
        <source>This stream's format cannot be played.</source>
        <translation>此视频流的格式无法播放。</translation>
    </message>
    <message id="playlist">
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message id="playlist_expire_date">
        <source>Playlist Expiry Date</source>
        <translation>播放列表到期日期</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>播放列表名称</translation>
    </message>
    <message id="previous">
        <source>Previous</source>
        <translation>上一个</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>最近观看</translation>
    </message>
    <message id="reload_portal">
        <source>Reload</source>
        <translation>重新加载</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>取消收藏</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>继续播放</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>是否从上次的位置继续播放？</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>继续观看</translation>
    </message>
    <message id="rewind">
        <source>Rewind</source>
        <translation>快退</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message id="search_category">
        <source>Search Category</source>
        <translation>搜索分类</translation>
    </message>
    <message id="search_channels">
        <source>Search Channels</source>
        <translation>搜索频道</translation>
    </message>
    <message id="search_movies">
        <source>Search Movies</source>
        <translation>搜索电影</translation>
    </message>
    <message id="search_series">
        <source>Search Series</source>
        <translation>搜索剧集</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>季</translation>
    </message>
    <message id="select_background_color">
        <source>Select Background Color</source>
        <translation>选择背景颜色</translation>
    </message>
    <message id="select_subtitle_color">
        <source>Select Subtitle Color</source>
        <translation>选择字幕颜色</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>剧集</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>按 A-Z 排序</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>按 Z-A 排序</translation>
    </message>
    <message id="sorting">
        <source>Sorting</source>
        <translation>Sorting</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>停止播放？</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>编辑播放列表</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>字幕背景</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>字幕颜色</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>字幕大小</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>字幕轨道</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>字幕设置</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>时间格式</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website</source>
        <translation>如需添加/管理播放列表，请在网站上使用以下信息</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>预告片</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message id="update_descr">
        <source>Version @version is available now. Please update your app version.</source>
        <translation>版本 @version 现已发布，请更新您的应用。</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>立即更新</translation>
    </message>
    <message id="update_refused">
        <source>The update was refused: its download could not be verified</source>
        <translation>更新已被拒绝：无法验证下载的文件</translation>
    </message>
    <message id="update_title">
        <source>New version is available now</source>
        <translation>有新版本可用</translation>
    </message>
    <message id="version">
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message id="volume">
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message id="volume_down">
        <source>Volume down</source>
        <translation>减小音量</translation>
    </message>
    <message id="volume_up">
        <source>Volume up</source>
        <translation>增大音量</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Watch Now</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>是</translation>
    </message>
</context>
</TS>
