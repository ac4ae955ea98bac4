#pragma once
// News of the maker: fetched at every start into the table news, read by the start page.
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

struct TNewsItem {
    int id = 0;
    QString titulo;
    QString mensagem;
    QDateTime dataPublicacao;
    int prioridade = 0;
    bool ativo = true;
};
using TNewsItemArray = QList<TNewsItem>;

// Path of the maker's export on each news server.
inline const QString CaminhoNovidades = QStringLiteral("/admin/news/export/zorvane");
// Settings: the primary and the fallback server ("http://host" or "http://host:8000"; a
// URL with its own path is used as it is) and the time limit of each request. With no
// server configured nothing is fetched.
inline const QString ChaveServidorNovidades = QStringLiteral("novidades/servidor");
inline const QString ChaveServidorAlternativoNovidades = QStringLiteral("novidades/servidorAlternativo");
inline const QString ChaveTempoLimiteNovidades = QStringLiteral("novidades/tempoLimite");
inline constexpr int TempoLimitePadraoNovidades = 5000;

// The configured addresses to try, in order.
QStringList EnderecosNovidades();

// Reads the maker's JSON array. False when the text is not a JSON array or nests deeper than
// the limit of outside answers (nothing may be written then; `motivo` says why). Items whose "id_news" is not an integer, or whose date cannot be read,
// are left out; "ativo" true or 1 (also as text) is active, anything else inactive.
bool LerNovidades(const QByteArray &json, TNewsItemArray &itens, QString *motivo = nullptr);

// Inserts or updates the items in one transaction; raises on a database failure (then
// nothing was written).
void GravarNovidades(const TNewsItemArray &itens);

// Fetches from the primary server, or the fallback when that fails, and stores the list.
// Runs at start-up after the login: never raises, never shows anything, and waits at most
// the time limit for each server.
void BaixarNovidades();
