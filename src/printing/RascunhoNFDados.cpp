#include "printing/RascunhoNFDados.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/db/FiltroSQL.h"

#include <QMap>

namespace {

// The invoices of the company (:0) under the names every layout reads; the filters below are
// added after "where 1 = 1", each a bound array.
const QString kSelecao = QStringLiteral(
    "select * from ("
    " select distinct opnfnat, opnfdes, opnfsta, nfempparcod, nfnum, nfserie, nfparcod, nfopnfcod, nfdtemi, nfdtsai, nfbcicms, nfvlicms,"
    " nfbcicmsst, nfvlicmsst, nfvlpro, nfvlfrete, nfvlseguro, nfvloutrasdesp, nfvlipi, nfvl, nfpesoliq, nfpesobruto, nfsta, nfcarcod,"
    " nfplpgcod, nfvol, nfpvcod, nfcod, nfpvcarcod, nfppcod,"
    " nfcarcod as p_carcod, nfcod as p_nfcod, nfpvcod as p_pvcod, case when opnfsta in ('GC','C') then 2 else 1 end as p_sta,"
    " pvnomecliente, pvecfcpf"
    " from nf join opnf on opnfcod = nfopnfcod"
    " left join pv on pvcod = nfpvcod and pvempparcod = nfempparcod"
    " where coalesce(nfsta, '') <> 'EX' and nfempparcod = :0) t"
    " where 1 = 1");

const QString kOrdem = QStringLiteral(" order by nfcarcod, nfparcod, nfnum, nfcod");

// The delivery address of a customer, the own address of any other party.
const QString kCliente = QStringLiteral(
    "select m.cliparcod, pardes, parcnpjcpf, parierg, parfan, m.cliruaent, m.clibaient, m.clicepent, m.clinroent, m.mundes,"
    " m.clifoneent, m.munufsigla, m.cliloccod"
    " from par join ("
    "  select cliparcod, cast(cliruaent as text) as cliruaent, cast(clibaient as text) as clibaient, cast(clinroent as text) as clinroent,"
    "  cast(clicepent as text) as clicepent, cast(mundes as text) as mundes, cast(clifoneent as text) as clifoneent,"
    "  cast(munufsigla as text) as munufsigla, coalesce(cliloccod, 0) as cliloccod"
    "  from cli left join mun on muncod = climuncodent where cliparcod = :0"
    "  union all"
    "  select p.parcod, cast(p.parrua as text), cast(p.parbai as text), cast(p.parnro as text), cast(p.parcep as text),"
    "  cast(mundes as text), cast(p.parfone as text), cast(munufsigla as text), 0"
    "  from par p left join mun on muncod = p.parmuncod"
    "  where p.parcod = :0 and not exists (select 1 from cli where cliparcod = p.parcod)"
    " ) m on parcod = m.cliparcod");

const QString kParcelas = QStringLiteral(
    "select cprpgcprcod, cprpgcod, cprpgdvenc, cprpgv, coalesce(tcdes, '') as tcdes"
    " from cpr join cprpg on cprpgcprempparcod = cprempparcod and cprpgcprcod = cprcod and coalesce(cprpgsta, '') <> 'D'"
    " left join tc on tccod = cprpgtccod"
    " where cprtipo = 'CRC' and cprdocnum = :0 and cprdocserie = :1 and cprparcod = :2 and cprempparcod = :3"
    " order by cprpgcprcod, cprpgcod");

// An item without its packaging row still prints.
const QString kItens = QStringLiteral(
    "select nfiprocod, prodes, nfiuveun, nfiqtde, nfivlunit as vun, nfivl, coalesce(nfivldesc, 0) as nfivldesc, proref, uvedes,"
    " coalesce(nfippcod, 0) as nfippcod, coalesce(nfi_val_vendido, 0) * nfiqtde as vendido,"
    " case when nfiqtde = 0 then 0 else coalesce(nfivt, nfivl) / nfiqtde end as vun_nota"
    " from nfi join pro on procod = nfiprocod left join uve on uveprocod = procod and uvecod = nfiuvecod"
    " where nfinfcod = :0 order by prodes, nfiprocod");

const QString kVendedor = QStringLiteral(
    "select pvrcaparcod, pardes, pvobsnf, pvcod from pv left join par on parcod = pvrcaparcod where pvcod = :0 and pvempparcod = :1");

const QString kAvalista = QStringLiteral(
    "select pvavalparcod, pardes, parcnpjcpf from pv join par on parcod = pvavalparcod where pvcod = :0 and pvempparcod = :1");

const QString kObservacaoPedido = QStringLiteral("select pvobs, coalesce(pv_apelido, '') as pv_apelido from pv where pvcod = :0 and pvempparcod = :1");

const QString kLocalidade = QStringLiteral("select loccod, locdes from loc where loccod = :0");

const QString kAbastecimento = QStringLiteral(
    "select clirespabas, clirespabasfunparcod, coalesce(pardes, '') as pardes from cli left join par on parcod = clirespabasfunparcod"
    " where cliparcod = :0");

QString Texto(const TConsulta &q, const char *coluna) { return q.texto(QString::fromLatin1(coluna)).trimmed(); }

QString Condicao(const TSelecaoRascunhoNF &s, QVariantList &valores)
{
    QString sql;
    if (!s.notas.isEmpty()) {
        sql += QStringLiteral(" and nfcod = any(:%1::integer[])").arg(valores.size());
        valores << ArrayInteirosSQL(s.notas);
    }
    static const QMap<QString, QString> colunas{{QStringLiteral("P_CARCOD"), QStringLiteral("p_carcod")},
                                                {QStringLiteral("P_NFCOD"), QStringLiteral("p_nfcod")},
                                                {QStringLiteral("P_PVCOD"), QStringLiteral("p_pvcod")},
                                                {QStringLiteral("P_STA"), QStringLiteral("p_sta")}};
    return sql + s.filtro.condicao(colunas, valores);
}

std::unique_ptr<TConsulta> AbrirSelecao(const TSelecaoRascunhoNF &s, const QString &sufixo)
{
    QVariantList valores{s.empresa};
    const QString sql = kSelecao + Condicao(s, valores) + sufixo;
    return AbrirConsulta(sql, valores);
}

} // namespace

TSelecaoRascunhoNF TSelecaoRascunhoNF::Notas(int empresa, const QList<int> &notas)
{
    TSelecaoRascunhoNF s;
    s.empresa = empresa;
    s.notas = notas.isEmpty() ? QList<int>{0} : notas;  // no code selects nothing, never everything
    return s;
}

TSelecaoRascunhoNF TSelecaoRascunhoNF::Filtro(int empresa, const TFiltroImpressao &filtro)
{
    TSelecaoRascunhoNF s;
    s.empresa = empresa;
    s.filtro = filtro;
    return s;
}

bool ExisteRascunhoNF(const TSelecaoRascunhoNF &selecao) { return !AbrirSelecao(selecao, QStringLiteral(" limit 1"))->vazia(); }

QList<int> NotasRascunhoNF(const TSelecaoRascunhoNF &selecao)
{
    QList<int> r;
    auto q = AbrirSelecao(selecao, kOrdem);
    for (q->primeiro(); !q->eof(); q->proximo()) r << q->inteiro(QStringLiteral("nfcod"));
    return r;
}

QList<TNotaRascunho> TLeitorRascunhoNF::ler(const TSelecaoRascunhoNF &selecao)
{
    leiturasCliente = 0;
    QList<TNotaRascunho> notas;
    auto sel = AbrirSelecao(selecao, kOrdem);
    if (sel->vazia()) return notas;
    const bool abastecimento =
        ValorTexto(SelecionarValor(QStringLiteral("select conf_usa_abastecimento from conf where confempparcod = :0"), selecao.empresa)).trimmed() ==
        QLatin1String("S");
    // one query per role, bound again for each invoice
    TConsulta cliente(kCliente), parcelas(kParcelas), itens(kItens), vendedor(kVendedor), localidade(kLocalidade), abastece(kAbastecimento),
        avalista(kAvalista), observacaoPedido(kObservacaoPedido);
    int parteAberta = -1;
    TClienteRascunho lido;
    for (sel->primeiro(); !sel->eof(); sel->proximo()) {
        const TConsulta &s = *sel;
        TNotaRascunho n;
        n.nfcod = s.inteiro(QStringLiteral("nfcod"));
        n.numero = s.inteiro(QStringLiteral("nfnum"));
        n.serie = Texto(s, "nfserie");
        n.parte = s.inteiro(QStringLiteral("nfparcod"));
        n.empresa = s.inteiro(QStringLiteral("nfempparcod"));
        n.carregamento = s.inteiro(QStringLiteral("nfcarcod"));
        n.emissao = s.data(QStringLiteral("nfdtemi"));
        n.operacao = s.inteiro(QStringLiteral("nfopnfcod"));
        n.statusOperacao = Texto(s, "opnfsta");
        n.volumes = s.decimal(QStringLiteral("nfvol"));
        n.descricaoOperacao = Texto(s, "opnfdes");
        n.pesoBruto = s.decimal(QStringLiteral("nfpesobruto"));
        n.valorProdutos = s.decimal(QStringLiteral("nfvlpro"));
        n.valorIcmsSt = s.decimal(QStringLiteral("nfvlicmsst"));
        n.valorIpi = s.decimal(QStringLiteral("nfvlipi"));
        n.valorFrete = s.decimal(QStringLiteral("nfvlfrete"));
        n.valorTotal = s.decimal(QStringLiteral("nfvl"));
        n.nomeConsumidor = Texto(s, "pvnomecliente");
        n.cpfConsumidor = Texto(s, "pvecfcpf");
        const int pedido = s.inteiro(QStringLiteral("nfpvcod"));
        n.carregamentoPedido = s.inteiro(QStringLiteral("nfpvcarcod"));
        const int planoPreco = s.inteiro(QStringLiteral("nfppcod"));
        if (planoPreco > 0)
            n.planoPagamento = ValorTexto(SelecionarValor(QStringLiteral("select ppdes from pp where ppcod = :0"), planoPreco)).trimmed();
        const int planoPagamento = s.inteiro(QStringLiteral("nfplpgcod"));
        if (planoPagamento > 0)
            n.condicaoPagamento = ValorTexto(SelecionarValor(QStringLiteral("select plpgdes from plpg where plpgcod = :0"), planoPagamento)).trimmed();

        if (parteAberta != n.parte) {
            cliente.fechar();
            cliente.definirParametros(QVariantList{n.parte});
            cliente.abrir();
            ++leiturasCliente;
            parteAberta = n.parte;
            lido = TClienteRascunho{};
            if (!cliente.vazia()) {
                cliente.primeiro();
                lido = {cliente.inteiro(QStringLiteral("cliparcod")), Texto(cliente, "pardes"), Texto(cliente, "parcnpjcpf"),
                        Texto(cliente, "parierg"), Texto(cliente, "parfan"), Texto(cliente, "cliruaent"), Texto(cliente, "clibaient"),
                        Texto(cliente, "clinroent"), Texto(cliente, "clicepent"), Texto(cliente, "mundes"), Texto(cliente, "munufsigla"),
                        Texto(cliente, "clifoneent"), cliente.inteiro(QStringLiteral("cliloccod"))};
            }
        }
        n.cliente = lido;

        parcelas.fechar();
        parcelas.definirParametros(QVariantList{n.numero, n.serie, n.parte, n.empresa});
        parcelas.abrir();
        for (parcelas.primeiro(); !parcelas.eof(); parcelas.proximo())
            n.parcelas << TParcelaRascunho{parcelas.inteiro(QStringLiteral("cprpgcprcod")), parcelas.inteiro(QStringLiteral("cprpgcod")),
                                           parcelas.data(QStringLiteral("cprpgdvenc")), parcelas.decimal(QStringLiteral("cprpgv")),
                                           Texto(parcelas, "tcdes")};

        itens.fechar();
        itens.definirParametros(QVariantList{n.nfcod});
        itens.abrir();
        for (itens.primeiro(); !itens.eof(); itens.proximo()) {
            TItemRascunho i;
            i.produto = itens.inteiro(QStringLiteral("nfiprocod"));
            i.descricao = Texto(itens, "prodes");
            i.embalagem = Texto(itens, "uvedes");
            i.unidade = Texto(itens, "nfiuveun");
            i.referencia = Texto(itens, "proref");
            i.quantidade = itens.decimal(QStringLiteral("nfiqtde"));
            i.unitario = itens.decimal(QStringLiteral("vun"));
            i.desconto = itens.decimal(QStringLiteral("nfivldesc"));
            i.total = itens.decimal(QStringLiteral("nfivl"));
            i.totalVendido = itens.decimal(QStringLiteral("vendido"));
            i.unitarioNota = itens.decimal(QStringLiteral("vun_nota"));
            i.pedido = itens.inteiro(QStringLiteral("nfippcod"));
            n.itens << i;
        }

        vendedor.fechar();
        vendedor.definirParametros(QVariantList{pedido, n.empresa});
        vendedor.abrir();
        if (!vendedor.vazia()) {
            vendedor.primeiro();
            n.vendedor = vendedor.inteiro(QStringLiteral("pvrcaparcod"));
            n.nomeVendedor = Texto(vendedor, "pardes");
            n.pedido = vendedor.inteiro(QStringLiteral("pvcod"));
            n.observacao = vendedor.texto(QStringLiteral("pvobsnf"));
        }

        // the guarantor of the invoice's order
        avalista.fechar();
        avalista.definirParametros(QVariantList{pedido, n.empresa});
        avalista.abrir();
        if (!avalista.vazia()) {
            avalista.primeiro();
            n.avalista = avalista.inteiro(QStringLiteral("pvavalparcod"));
            n.nomeAvalista = Texto(avalista, "pardes");
            n.documentoAvalista = Texto(avalista, "parcnpjcpf");
        }
        // the order notes of the first item's order; an item that names none reads the
        // invoice's own order
        const int pedidoItem = !n.itens.isEmpty() && n.itens.first().pedido > 0 ? n.itens.first().pedido : pedido;
        observacaoPedido.fechar();
        observacaoPedido.definirParametros(QVariantList{pedidoItem, n.empresa});
        observacaoPedido.abrir();
        if (!observacaoPedido.vazia()) {
            observacaoPedido.primeiro();
            n.observacaoPedido = observacaoPedido.texto(QStringLiteral("pvobs"));
            n.apelido = Texto(observacaoPedido, "pv_apelido");
        }

        localidade.fechar();
        localidade.definirParametros(QVariantList{n.cliente.localidade});
        localidade.abrir();
        if (!localidade.vazia()) {
            localidade.primeiro();
            n.localidade = localidade.inteiro(QStringLiteral("loccod"));
            n.descricaoLocalidade = Texto(localidade, "locdes");
        }

        if (abastecimento) {
            abastece.fechar();
            abastece.definirParametros(QVariantList{n.parte});
            abastece.abrir();
            // no customer row, or none chosen, reads as the customer himself
            n.responsavelAbastecimento = QStringLiteral("CLIENTE ");
            if (!abastece.vazia()) {
                abastece.primeiro();
                const int quem = abastece.inteiro(QStringLiteral("clirespabas"));
                if (quem == 0) n.responsavelAbastecimento = QStringLiteral("CLIENTE ");
                else if (quem == 1) n.responsavelAbastecimento = QStringLiteral("ENTREGADOR ");
                else
                    n.responsavelAbastecimento = QString::number(abastece.inteiro(QStringLiteral("clirespabasfunparcod"))) + QStringLiteral(" - ") +
                                                 Texto(abastece, "pardes");
            }
        }
        notas << n;
    }
    return notas;
}
