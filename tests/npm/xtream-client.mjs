// Runs every call of the @iptv/xtream-api client against a panel, once per serializer the
// package offers (none, camel case, standardized, JSON:API), and prints one JSON line per call:
//   {"serializer":"…","method":"…","ok":true,"result":…} or {…,"ok":false,"error":"…"}
// usage: node xtream-client.mjs BASE_URL USER PASSWORD
import { Xtream } from '@iptv/xtream-api';
import { camelCaseSerializer } from '@iptv/xtream-api/camelcase';
import { standardizedSerializer } from '@iptv/xtream-api/standardized';
import { JSONAPISerializer } from '@iptv/xtream-api/jsonapi';

const [url, username, password] = process.argv.slice(2);
if (!url || !username || !password) {
  console.error('usage: node xtream-client.mjs BASE_URL USER PASSWORD');
  process.exit(64);
}

const serializers = {
  none: undefined,
  camelcase: camelCaseSerializer,
  standardized: standardizedSerializer,
  jsonapi: JSONAPISerializer,
};

function print(line) {
  process.stdout.write(JSON.stringify(line) + '\n');
}

// The ids the calls ask about, from the panel's own lists as the unserialized client reads them:
// the first channel, the first movie that has details, the first series and its first episode.
async function pickIds() {
  const xtream = new Xtream({ url, username, password });
  const channels = await xtream.getChannels();
  const categories = await xtream.getChannelCategories();
  const movies = await xtream.getMovies();
  let movieId;
  for (const movie of movies) {
    try {
      await xtream.getMovie({ movieId: movie.stream_id });
      movieId = movie.stream_id;
      break;
    } catch {
      // A movie without details: the client refuses it, try the next.
    }
  }
  const shows = await xtream.getShows();
  const show = await xtream.getShow({ showId: shows[0].series_id });
  const episode = Object.values(show.episodes).flat()[0];
  return {
    channelId: channels[0].stream_id,
    categoryId: categories[0].category_id,
    movieId,
    movieExtension: movies.find((movie) => movie.stream_id === movieId)?.container_extension,
    showId: shows[0].series_id,
    episodeId: episode.id,
    episodeExtension: episode.container_extension,
  };
}

const ids = await pickIds();
print({ serializer: 'none', method: 'ids', ok: true, result: ids });

for (const [name, serializer] of Object.entries(serializers)) {
  const xtream = new Xtream({ url, username, password, serializer });
  const calls = {
    getProfile: () => xtream.getProfile(),
    getServerInfo: () => xtream.getServerInfo(),
    getChannelCategories: () => xtream.getChannelCategories(),
    getMovieCategories: () => xtream.getMovieCategories(),
    getShowCategories: () => xtream.getShowCategories(),
    getChannels: () => xtream.getChannels(),
    getChannelsPage: () => xtream.getChannels({ categoryId: ids.categoryId, page: 1, limit: 2 }),
    getMovies: () => xtream.getMovies(),
    getMoviesPage: () => xtream.getMovies({ page: 2, limit: 5 }),
    getMovie: () => xtream.getMovie({ movieId: ids.movieId }),
    getShows: () => xtream.getShows(),
    getShowsPage: () => xtream.getShows({ page: 1, limit: 3 }),
    getShow: () => xtream.getShow({ showId: ids.showId }),
    getShortEPG: () => xtream.getShortEPG({ channelId: ids.channelId, limit: 2 }),
    getShortEPGDefault: () => xtream.getShortEPG({ channelId: ids.channelId }),
    getFullEPG: () => xtream.getFullEPG({ channelId: ids.channelId }),
    channelUrl: () => xtream.generateStreamUrl({ type: 'channel', streamId: ids.channelId, extension: 'ts' }),
    timeshiftUrl: () =>
      xtream.generateStreamUrl({
        type: 'channel',
        streamId: ids.channelId,
        extension: 'ts',
        timeshift: { duration: 30, start: new Date(Date.UTC(2025, 0, 2, 3, 4)) },
      }),
    movieUrl: () => xtream.generateStreamUrl({ type: 'movie', streamId: ids.movieId, extension: ids.movieExtension }),
    episodeUrl: () =>
      xtream.generateStreamUrl({ type: 'episode', streamId: ids.episodeId, extension: ids.episodeExtension }),
  };
  for (const [method, call] of Object.entries(calls)) {
    try {
      print({ serializer: name, method, ok: true, result: await call() });
    } catch (error) {
      print({ serializer: name, method, ok: false, error: String(error?.stack ?? error) });
    }
  }
}
