/*
 * Downloads the news list over HTTP and brings the table news up to date with it. BaixarNovidades
 * drives the rest: it takes the addresses from EnderecosNovidades, has LerNovidades turn an answer
 * into items and hands them to GravarNovidades, stopping at the first server whose answer can be
 * read. Reading is lenient per item and strict per document: a bad item is dropped, while a text
 * that is not a list fails that server. Rows are inserted or updated here, not deleted.
 */
#include "shell/Novidades.h"

#include "framework/net/ConfiguracaoServicos.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/net/RequisicaoHTTP.h"
#include "framework/text/LeituraExterna.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>
#include <QUrl>

namespace {

// Accepts a JSON number or a number written as text: 7 and " 7 " both give 7. A double is kept
// only when it survives the round trip through qint64, so 1.5 is refused, as are booleans, null
// and missing values.
bool lerInteiro(const QJsonValue &v, qint64 &saida)
{
    if (v.isDouble()) {
        const double d = v.toDouble();
        if (d != double(qint64(d))) return false;
        saida = qint64(d);
        return true;
    }
    if (v.isString()) {
        bool ok = false;
        saida = v.toString().trimmed().toLongLong(&ok);
        return ok;
    }
    return false;
}

// Tries ISO first, then the listed formats, then a bare date taken as midnight. A time with Z or
// an offset is moved to local time; one without either is read as local already. The result is
// invalid when nothing fits.
QDateTime lerDataHora(const QJsonValue &v)
{
    if (!v.isString()) return {};
    const QString t = v.toString().trimmed();
    QDateTime d = QDateTime::fromString(t, Qt::ISODateWithMs);
    if (d.isValid()) {
        if (d.timeSpec() != Qt::LocalTime) d = d.toLocalTime();
        return d;
    }
    for (const char *formato : {"yyyy-MM-dd HH:mm:ss.zzz", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd HH:mm", "dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy HH:mm"}) {
        d = QDateTime::fromString(t, QString::fromLatin1(formato));
        if (d.isValid()) return d;
    }
    const QDate dia = QDate::fromString(t, Qt::ISODate);
    return dia.isValid() ? QDateTime(dia, QTime(0, 0)) : QDateTime();
}

bool lerAtivo(const QJsonValue &v)
{
    if (v.isBool()) return v.toBool();
    if (v.isDouble()) return v.toDouble() == 1;
    // A missing or null value becomes empty text here and so counts as inactive.
    const QString t = v.toString().trimmed().toLower();
    return t == QLatin1String("true") || t == QLatin1String("1");
}

QUrl enderecoCompleto(const QString &servidor)
{
    QUrl url(servidor);
    if (url.path().isEmpty() || url.path() == QLatin1String("/")) url.setPath(CaminhoNovidades);
    return url;
}

} // namespace

QStringList EnderecosNovidades()
{
    QStringList r;
    for (const QString &chave : {ChaveServidorNovidades, ChaveServidorAlternativoNovidades}) {
        const QString s = EnderecoServico(chave, QString());
        if (!s.isEmpty()) r << enderecoCompleto(s).toString();
    }
    return r;
}

bool LerNovidades(const QByteArray &json, TNewsItemArray &itens, QString *motivo)
{
    // Cleared before any check, so a failed read leaves no items from an earlier call.
    itens.clear();
    // An empty body is a valid answer without news; BaixarNovidades then stops without asking the
    // fallback.
    if (json.trimmed().isEmpty()) return true;
    const QString profundidade = ConferirJSONExterno(json);
    if (!profundidade.isEmpty()) {
        if (motivo) *motivo = QStringLiteral("Resposta inválida do servidor de novidades: ") + profundidade + u'.';
        return false;
    }
    QJsonParseError erro;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &erro);
    if (erro.error != QJsonParseError::NoError || !doc.isArray()) {
        if (motivo) *motivo = QStringLiteral("Resposta inválida do servidor de novidades: não é uma lista de novidades.");
        return false;
    }
    for (const QJsonValue &v : doc.array()) {
        if (!v.isObject()) continue;
        const QJsonObject o = v.toObject();
        qint64 id = 0, prioridade = 0;
        // Read as 64 bits and then compared with the int range, so 3000000000 drops the item
        // instead of wrapping.
        if (!lerInteiro(o.value(QLatin1String("id_news")), id) || id < INT_MIN || id > INT_MAX) continue;
        const QJsonValue p = o.value(QLatin1String("prioridade"));
        // A missing or null priority stays 0, but one that is unreadable or outside -32768 to
        // 32767 drops the whole item.
        if (!p.isUndefined() && !p.isNull() && (!lerInteiro(p, prioridade) || prioridade < -32768 || prioridade > 32767)) continue;
        TNewsItem item;
        item.id = int(id);
        item.titulo = o.value(QLatin1String("titulo")).toString();
        item.mensagem = o.value(QLatin1String("mensagem")).toString();
        item.dataPublicacao = lerDataHora(o.value(QLatin1String("data_publicacao")));
        if (!item.dataPublicacao.isValid()) continue;
        item.prioridade = int(prioridade);
        item.ativo = lerAtivo(o.value(QLatin1String("ativo")));
        itens << item;
    }
    return true;
}

void GravarNovidades(const TNewsItemArray &itens)
{
    if (itens.isEmpty()) return;
    // Static, so the address passed to the transaction control is the same on each call.
    static const int dono = 0;
    TControleTransacao::Executar(&dono, [&] {
        // One statement per item: when an id comes twice in the list, the later one wins.
        for (const TNewsItem &n : itens) {
            // two workstations starting together both write the same item: the later one updates it
            ExecutarComando(QStringLiteral("insert into news (id_news, titulo, mensagem, data_publicacao, prioridade, ativo) "
                                           "values (:0, :1, :2, :3, :4, :5) "
                                           "on conflict (id_news) do update set titulo = excluded.titulo, mensagem = excluded.mensagem, "
                                           "data_publicacao = excluded.data_publicacao, prioridade = excluded.prioridade, ativo = excluded.ativo"),
                            QVariantList{n.id, n.titulo, n.mensagem, n.dataPublicacao, n.prioridade, n.ativo});
        }
    });
}

void BaixarNovidades()
{
    // The try surrounds the whole loop, so a database failure while storing ends the download
    // without going on to the next server.
    try {
        const int limite = TempoLimiteServico(ChaveTempoLimiteNovidades, TempoLimitePadraoNovidades);
        const TCabecalhosHTTP cabecalhos{{"Accept", "application/json"}};
        for (const QString &endereco : EnderecosNovidades()) {
            const TRespostaHTTP r = ObterHTTPAguardando(QUrl(endereco), cabecalhos, limite);
            if (!r.ok) continue;
            TNewsItemArray itens;
            if (!LerNovidades(r.corpo, itens)) continue; // a malformed answer counts as a failed server
            GravarNovidades(itens);
            return;
        }
    } catch (...) {
        // news never stop the start: what was stored before stays
    }
}
