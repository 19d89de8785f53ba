/*
 * Turns a load request into a signal, with an absent address sent as false and an empty string.
 */
#include "blocs/content/content_bloc.h"

QCoro::Task<> ContentBloc::loadContents(std::optional<QString> m3uUrl) {
    Q_EMIT contentsRequested(m3uUrl.has_value(), m3uUrl.value_or(QString()));
    co_return;
}
