/*
 * Reads a saved service bill from the database into the Nota structure, or resets that structure
 * for a new one. Abrir always starts from Novo, so whatever it fails to find keeps the values of a
 * new bill and nothing is left over from the bill held before. The header comes first, then the
 * due date from the payable, then the items, and total() is worked out from those items on demand.
 */
#include "purchasing/orders/consumo/DMServ.h"

#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"

Decimal TNotaServEntrada::total() const
{
    // Adds up only the item values; the ICMS, PIS and COFINS amounts of the items do not enter the
    // total.
    Decimal t;
    for (const TItemServEntrada &i : itens) t += i.valor;
    return t;
}

void TDMServ::Novo()
{
    Nota = TNotaServEntrada();
    Nota.vencimento = QDate::currentDate();
}

void TDMServ::Abrir(int servcod, int empresa)
{
    Novo();
    // The window passes 0 to show an empty bill, which ends here without a query.
    if (servcod <= 0) return;
    const auto q = AbrirConsulta(QStringLiteral("select * from serv where servcod = :0 and servempparcod = :1 and servsta <> 'EX'"), {servcod, empresa});
    // servcod is still 0 at this point, and callers can tell from it that no bill was loaded.
    if (q->vazia()) return;
    TNotaServEntrada &n = Nota;
    n.servcod = servcod;
    n.status = q->texto(QStringLiteral("servsta")).trimmed();
    n.fornecedor = q->inteiro(QStringLiteral("servcliparcod"));
    n.operacao = q->inteiro(QStringLiteral("servopnfcod"));
    n.cobranca = q->inteiro(QStringLiteral("servtccod"));
    n.numero = q->inteiro(QStringLiteral("servnfnum"));
    n.serie = q->texto(QStringLiteral("servnfserie")).trimmed();
    n.subserie = q->texto(QStringLiteral("servnfsubserie")).trimmed();
    n.modelo = q->texto(QStringLiteral("servmodelo")).trimmed();
    n.tipoLigacao = q->inteiro(QStringLiteral("servcodtipoligacao"));
    n.grupoTensao = q->texto(QStringLiteral("servcodgrupotensao")).trimmed();
    n.consumo = q->texto(QStringLiteral("servcodconsumo")).trimmed();
    n.observacao = q->texto(QStringLiteral("servobs"));
    // A null column becomes an invalid QDate, which the window shows as a blank field.
    n.emissao = q->nulo(QStringLiteral("servdtemi")) ? QDate() : q->data(QStringLiteral("servdtemi"));
    n.entrada = q->nulo(QStringLiteral("servdtentsai")) ? QDate() : q->data(QStringLiteral("servdtentsai"));
    // The payable is found through cprservcod, and the lowest cprpgcod is taken as the first
    // instalment.
    const QVariant venc = SelecionarValor(QStringLiteral("select cprpgdvenc from cpr join cprpg on cprpgcprcod = cprcod and cprpgcprempparcod = cprempparcod "
                                                         "and cprservcod = :0 where cprempparcod = :1 order by cprpgcod limit 1"),
                                          {servcod, empresa});
    // A missing date, or one in 1900 or earlier, is ignored, and the due date then stays at
    // today's date as set by Novo().
    if (venc.toDate().isValid() && venc.toDate().year() > 1900) n.vencimento = venc.toDate();
    // The left join keeps an item whose service is no longer in proserv; it then loads with an
    // empty description. Items come back in service code order, not in the order they were typed.
    const auto i = AbrirConsulta(QStringLiteral("select servi.*, proservdes from servi left join proserv on serviproservcod = proservcod "
                                                "where serviservcod = :0 order by serviproservcod"),
                                 servcod);
    for (i->primeiro(); !i->eof(); i->proximo()) {
        TItemServEntrada it;
        it.servico = i->inteiro(QStringLiteral("serviproservcod"));
        it.descricao = i->texto(QStringLiteral("proservdes"));
        it.obs = i->texto(QStringLiteral("serviobs"));
        it.cfop = i->inteiro(QStringLiteral("servicfopcod"));
        it.cst = i->texto(QStringLiteral("servicstcod")).trimmed();
        it.cstPisCofins = i->texto(QStringLiteral("servicstpiscofinscod")).trimmed();
        it.valor = i->decimal(QStringLiteral("servivltotal"));
        it.aliqICMS = i->decimal(QStringLiteral("servialiqicms"));
        it.bcICMS = i->decimal(QStringLiteral("servibcicms"));
        it.vlICMS = i->decimal(QStringLiteral("servivlicms"));
        it.aliqICMSST = i->decimal(QStringLiteral("servialiqicmsst"));
        it.bcICMSST = i->decimal(QStringLiteral("servibcicmsst"));
        it.vlICMSST = i->decimal(QStringLiteral("servivlicmsst"));
        it.aliqPIS = i->decimal(QStringLiteral("servialiqpis"));
        it.bcPIS = i->decimal(QStringLiteral("servibcpis"));
        it.vlPIS = i->decimal(QStringLiteral("servivlpis"));
        it.aliqCOFINS = i->decimal(QStringLiteral("servialiqcofins"));
        it.bcCOFINS = i->decimal(QStringLiteral("servibccofins"));
        it.vlCOFINS = i->decimal(QStringLiteral("servivlcofins"));
        n.itens << it;
    }
}
