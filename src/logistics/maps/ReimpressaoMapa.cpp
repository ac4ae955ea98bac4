/*
 * Builds the SQL text of the loading and order searches, checks a loading's history for an "AT"
 * row, and turns a collection-map formula into loading codes. The search functions only return
 * text, with :0 left for the caller to bind. CarregamentosMapaColeta runs one statement for each
 * range it meets, and ListaCarregamentosMapa joins such a list with commas.
 */
#include "logistics/maps/ReimpressaoMapa.h"

#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"

namespace {

// The company is the session's number, never typed text.
QString ExisteHistoricoReimpressao(const QString &status)
{
    // carcod and carempparcod refer to the row of the outer select over car. The status is joined
    // in as text, so pass only fixed codes, as the callers here do.
    return QStringLiteral(" and exists (select 1 from cars where carscarcod = carcod and carscarempparcod = carempparcod and carscarsta = '") +
           status + QStringLiteral("')");
}

// The coalesce also gives 'EF' when the company has no conf row; without it the comparison would
// be with null and no loading would be hidden.
const QString kStatusOcultoColeta =
    QStringLiteral(" and not exists (select 1 from cars where carscarcod = carcod and carscarempparcod = carempparcod and carscarsta ="
                   " coalesce((select case when confportaria = 'S' then 'AT' else 'EF' end from conf where confempparcod = carempparcod), 'EF'))");

} // namespace

QString SQLBuscaReimpressaoMapa(TReimpressaoMapa tipo, int empresa)
{
    return QStringLiteral("select carcod,carempparcod,carsta from car where carempparcod = %1"
                          " and cast(carcod as varchar(254)) like :0 and carsta not in ('EX','AT','EF')")
               .arg(empresa) +
           ExisteHistoricoReimpressao(tipo == TReimpressaoMapa::NotasFiscais ? QStringLiteral("FT") : QStringLiteral("MP")) +
           QStringLiteral(" order by carcod desc");
}

QString SQLBuscaMapaColeta(int empresa)
{
    return QStringLiteral("select distinct carcod,carempparcod,carsta from car where cast(carcod as varchar(254)) like :0"
                          " and carsta <> 'EX' and carempparcod = %1")
               .arg(empresa) +
           ExisteHistoricoReimpressao(QStringLiteral("FT")) + kStatusOcultoColeta + QStringLiteral(" order by carcod desc");
}

bool CarregamentoJaExpedido(int carcod, int empresa)
{
    return ExisteRegistro(QStringLiteral("select carscarsta from cars where carscarcod = :0 and carscarempparcod = :1 and carscarsta = 'AT'"),
                          {carcod, empresa});
}

// A carregamento below 1 adds no loading filter. Any tipoLookup other than 1 gives the search by
// name, where :0 is a like pattern instead of an order code.
QString SQLPedidoReimpressao(TReimpressaoMapa tipo, int tipoLookup, int carregamento)
{
    const QString status = tipo == TReimpressaoMapa::NotasFiscais ? QStringLiteral("pvsta = 'FT'") : QStringLiteral("pvsta in ('MP','AA')");
    // the loading code comes from the open dataset, an integer
    const QString doCarregamento =
        tipo == TReimpressaoMapa::Mapeados && carregamento >= 1 ? QStringLiteral(" and pvcarcod = %1").arg(carregamento) : QString();
    if (tipoLookup == 1)
        return QStringLiteral("select pardes from par join pv on pvcliparcod = parcod where pvcod = :0 and ") + status + doCarregamento;
    return QStringLiteral("select distinct pvcod, pardes as Descrição from par join pv on pvcliparcod = parcod where pardes like :0 and ") +
           status + doCarregamento + QStringLiteral(" order by pardes");
}

QList<int> CarregamentosMapaColeta(int empresa, const QStringList &itens)
{
    QList<int> codigos;
    auto acrescentar = [&codigos](int c) {
        if (!codigos.contains(c)) codigos << c;
    };
    for (const QString &item : itens) {
        const qsizetype traco = item.indexOf(u'-');
        bool ok = true;
        if (traco < 0) {
            // A single code is taken without asking the database, so unlike a range it can name a
            // loading that is excluded or does not exist.
            const int c = item.toInt(&ok);
            if (!ok) throw Excecao(QStringLiteral("Sintaxe da fórmula incorreta."));
            acrescentar(c);
            continue;
        }
        // An empty side fails the conversion, so "-5" and "5-" are refused just as letters are.
        const QString a = item.left(traco), b = item.mid(traco + 1);
        const bool semInicio = a == QLatin1String("?"), semFim = b == QLatin1String("?");
        const int inicio = semInicio ? 0 : a.toInt(&ok);
        if (!ok) throw Excecao(QStringLiteral("Sintaxe da fórmula incorreta."));
        const int fim = semFim ? 0 : b.toInt(&ok);
        if (!ok || (semInicio && semFim)) throw Excecao(QStringLiteral("Sintaxe da fórmula incorreta."));
        // "?-n" below n, "n-?" above n, "n-m" from n to m (the forms are fixed texts)
        const QString base = QStringLiteral("select carcod from car where carempparcod = :0 and carsta <> 'EX' and ");
        // The open forms leave out the bound itself: "?-7" ends at 6 and "7-?" starts at 8, while
        // "5-7" includes both ends. A reversed "7-5" matches nothing and adds nothing, without an
        // error.
        std::unique_ptr<TConsulta> c =
            semInicio ? AbrirConsulta(base + QStringLiteral("carcod < :1 order by carcod"), {empresa, fim})
            : semFim  ? AbrirConsulta(base + QStringLiteral("carcod > :1 order by carcod"), {empresa, inicio})
                      : AbrirConsulta(base + QStringLiteral("carcod between :1 and :2 order by carcod"), {empresa, inicio, fim});
        for (; !c->eof(); c->proximo()) acrescentar(c->inteiro(QStringLiteral("carcod")));
    }
    return codigos;
}

QString ListaCarregamentosMapa(const QList<int> &carregamentos)
{
    QStringList l;
    for (int c : carregamentos) l << QString::number(c);
    return l.join(QLatin1Char(','));
}
