#include "printing/invoice-layouts/NotaFiscalLayout2.h"

#include "printing/invoice-layouts/LinhasNotaTexto.h"

#include "framework/core/Decimal.h"
#include "framework/core/Excecao.h"
#include "framework/data/FormatoCampo.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/documents/CPFCNPJ.h"
#include "framework/output/LayoutTexto.h"
#include "framework/output/SaidaTexto.h"
#include "framework/session/Sessao.h"

#include <QDate>
#include <QHash>
#include <map>
#include <memory>

namespace {

const QString kArquivoPedido = QStringLiteral("Pedido.txt");
const QChar kEsc(0x1B);

QString esq(const QString &t, int w, bool cortar = false) { return AlinharTexto(t, w, QStringLiteral("e"), cortar); }
QString dir(const QString &t, int w, bool cortar = false) { return AlinharTexto(t, w, QStringLiteral("d"), cortar); }
QString cen(const QString &t, int w, bool cortar = false) { return AlinharTexto(t, w, QStringLiteral("c"), cortar); }
QString num(const QString &formato, const Decimal &v) { return FormatarNumero(formato, v); }
QString dataBR(const QDate &d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }

struct TGrupoNF {
    int id = 0;
    QString ref, descricao, embalagem, legenda, cfop, un;
    Decimal qtde, valor;
};

struct TItemLayout2 {
    int procod = 0;
    QString prodes, un, proref, cfop, legenda;
    Decimal qtde, vt, vendido;
    int agrupamento = 0;
    int pedido = 0;
};

struct TGrupoCadastro {
    QString ref, descricao, embalagem, un;
};

// The groupings read in one run, by id.
using TCacheGrupos = QHash<int, TGrupoCadastro>;

// What one run reads once: the groupings, the company's stock-keeping setting, and the party
// of the last invoice (consecutive invoices of one customer read it once).
struct TExecucaoLayout2 {
    TCacheGrupos grupos;
    bool abastecimento = false;
    int parceiro = -1;
    std::unique_ptr<TConsulta> parte;
    QVariantList localidade;
};

const TGrupoCadastro &grupoCadastro(TCacheGrupos &cache, int id)
{
    auto it = cache.find(id);
    if (it == cache.end()) {
        const QVariantList r =
            SelecionarValor(QStringLiteral("select agr_ref, agr_prodes, agr_embalagem, agr_un from agrupamento where agr_id = :0"), id).toList();
        it = cache.insert(id, {ValorTexto(r.value(0)), ValorTexto(r.value(1)), ValorTexto(r.value(2)), ValorTexto(r.value(3))});
    }
    return *it;
}

QString textoCampo(const TConsulta &q, const char *nome) { return q.texto(QString::fromLatin1(nome)); }

void escreverNota(int nfcod, const QTime &hora, TExecucaoLayout2 &ex, TLinhasNotaTexto &l)
{
    const auto nf = AbrirConsulta(
        QStringLiteral("select nfnum, nfserie, nfparcod, nfempparcod, nfopnfcod, nfdemi, coalesce(nfpvcarcod, 0) as car,"
                       " coalesce(nfpesob, 0) as peso, coalesce(nfvc, 0) as valor, coalesce(nfobs, '') as obs,"
                       " case when nfnumvol is null or nfnumvol = 0 then case when nfvol is null or nfvol = 0 then 1 else round(nfvol, 0) end"
                       " else round(nfnumvol, 0) end as vol"
                       " from nf where nfcod = :0"),
        nfcod);
    if (nf->vazia()) throw Excecao(QStringLiteral("Nota fiscal não encontrada."));
    const int nfnum = nf->inteiro(QStringLiteral("nfnum"));
    const int parceiro = nf->inteiro(QStringLiteral("nfparcod"));
    const int empresa = nf->inteiro(QStringLiteral("nfempparcod"));

    // the items: groupings first (descending), then by description
    QList<TItemLayout2> itens;
    Decimal desconto;
    {
        const auto q = AbrirConsulta(
            QStringLiteral("select coalesce(nfipprocod, 0) as procod, coalesce(prodes, '') as prodes, coalesce(nfipuveun, '') as un,"
                           " coalesce(nfiqtde, 0) as qtde, coalesce(nfivt, 0) as vt, coalesce(proref, '') as proref,"
                           " coalesce(nfippcod, 0) as pedido, coalesce(cast(nfigtcfopcod as varchar), '') as cfop,"
                           " coalesce(gtlegenda, '') as legenda, coalesce(est_agrupamento, 0) as agr, nfi_val_vendido as vendido"
                           " from nfi left join pro on procod = nfipprocod"
                           " left join est on estprocod = nfipprocod and estempparcod = nfinfempparcod"
                           " left join gt on gtcod = nfigtcod"
                           " where nfinfcod = :0 order by coalesce(est_agrupamento, 0) desc, prodes, nfiseq"),
            nfcod);
        for (q->primeiro(); !q->eof(); q->proximo()) {
            TItemLayout2 i;
            i.procod = q->inteiro(QStringLiteral("procod"));
            i.prodes = textoCampo(*q, "prodes");
            i.un = textoCampo(*q, "un");
            i.qtde = q->decimal(QStringLiteral("qtde"));
            i.vt = q->decimal(QStringLiteral("vt"));
            i.proref = textoCampo(*q, "proref");
            i.pedido = q->inteiro(QStringLiteral("pedido"));
            i.cfop = textoCampo(*q, "cfop");
            i.legenda = textoCampo(*q, "legenda");
            i.agrupamento = q->inteiro(QStringLiteral("agr"));
            // invoices issued before the sold value was kept carry none: no discount
            if (!q->nulo(QStringLiteral("vendido"))) {
                const Decimal vendido = q->decimal(QStringLiteral("vendido")) * i.qtde;
                if (vendido > i.vt) desconto += vendido - i.vt;
            }
            itens << i;
        }
    }
    // groupings in ascending id
    std::map<int, TGrupoNF> grupos;
    for (const TItemLayout2 &i : std::as_const(itens)) {
        if (i.agrupamento <= 0) continue;
        auto it = grupos.find(i.agrupamento);
        if (it == grupos.end()) {
            const TGrupoCadastro &c = grupoCadastro(ex.grupos, i.agrupamento);
            TGrupoNF g;
            g.id = i.agrupamento;
            g.ref = c.ref;
            g.descricao = c.descricao;
            g.embalagem = c.embalagem;
            g.un = c.un;
            g.legenda = i.legenda;
            g.cfop = i.cfop;
            it = grupos.emplace(i.agrupamento, g).first;
        }
        it->second.qtde += i.qtde;
        it->second.valor += i.vt;
    }
    const int pedido = itens.isEmpty() ? 0 : itens.first().pedido;
    const QVariantList pv =
        SelecionarValor(QStringLiteral("select pvparcod, parfan from pv join par on pvcod = :0 and pvempparcod = :1 and pvparcod = parcod"),
                        QVariantList{pedido, empresa})
            .toList();
    const QVariantList op =
        SelecionarValor(QStringLiteral("select opnfcod, opnfdes from opnf where opnfcod = :0"), nf->valor(QStringLiteral("nfopnfcod"))).toList();
    const QString apelido = ValorTexto(SelecionarValor(QStringLiteral("select pv_apelido from pv where pvcod = :0 and pvempparcod = :1"),
                                                       QVariantList{pedido, EmpresaAtual}))
                                .trimmed();
    // a customer gives its delivery address, any other party its own (locality 0)
    if (ex.parceiro != parceiro) {
        ex.parceiro = parceiro;
        ex.parte = AbrirConsulta(
        QStringLiteral("select p.parcod, coalesce(p.pardes, '') as pardes, coalesce(p.parcnpjcpf, '') as cnpj, coalesce(p.parierg, '') as ie,"
                       " coalesce(p.parfan, '') as fan,"
                       " coalesce(case when c.cliparcod is null then p.parrua else c.cliruaent end, '') as rua,"
                       " coalesce(case when c.cliparcod is null then p.parbai else c.clibaient end, '') as bairro,"
                       " coalesce(case when c.cliparcod is null then p.parcep else c.clicepent end, '') as cep,"
                       " coalesce(case when c.cliparcod is null then p.parfone else c.clifoneent end, '') as fone,"
                       " coalesce(m.mundes, '') as mundes, coalesce(m.munufsigla, '') as uf, coalesce(c.cliloccod, 0) as loc"
                       " from par p left join cli c on c.cliparcod = p.parcod"
                       " left join mun m on m.muncod = case when c.cliparcod is null then p.parmuncod else c.climuncodent end"
                       " where p.parcod = :0"),
        parceiro);
        ex.localidade = SelecionarValor(QStringLiteral("select loccod, locdes from loc where loccod = :0"),
                                        ex.parte->vazia() ? 0 : ex.parte->inteiro(QStringLiteral("loc")))
                            .toList();
    }
    const TConsulta *c = ex.parte.get();
    const QVariantList &loc = ex.localidade;

    // header block
    l.linha(1, esq(QStringLiteral("PEDIDO: ") + num(QStringLiteral("0000000"), pedido), 30) + QStringLiteral("CONTROLE: ") +
                   num(QStringLiteral("000000"), nfnum));
    l.linha(2, esq(QStringLiteral("Op: ") + ValorTexto(op.value(0)) + QStringLiteral("-") + ValorTexto(op.value(1)), 40, true));
    l.linha(4, esq(QStringLiteral("DATA DE EMISSAO: ") + dataBR(nf->data(QStringLiteral("nfdemi"))), 30) + QStringLiteral("HORA: ") +
                   hora.toString(QStringLiteral("hh:mm:ss")));
    l.linha(5, esq(QStringLiteral("CARREGAMENTO: ") + num(QStringLiteral("0000000"), nf->inteiro(QStringLiteral("car"))), 30) +
                   QStringLiteral("PESO: ") + num(QStringLiteral("#,##0.00"), nf->decimal(QStringLiteral("peso"))));
    l.linha(7, QStringLiteral("VENDEDOR: ") + ValorTexto(pv.value(0)) + QStringLiteral(" - ") + ValorTexto(pv.value(1)));

    // party block, at 1/6 inch
    const auto campo = [&](const char *n) { return c->vazia() ? QString() : textoCampo(*c, n); };
    l.linha(9, QString(kEsc) + QStringLiteral("2") + QStringLiteral("CLIENTE: ") + num(QStringLiteral("000000000"), parceiro) +
                   QStringLiteral(" - ") + campo("pardes"));
    if (!apelido.isEmpty()) l.linha(0, QStringLiteral("APELIDO: ") + apelido);
    l.linha(0, QStringLiteral("NOME FANTASIA: ") + campo("fan"));
    l.linha(0, QStringLiteral("C.N.P.J./C.P.F.: ") + FormatarCPFCNPJ(campo("cnpj")) + QStringLiteral("       I.E.: ") + campo("ie"));
    l.linha(0, QStringLiteral("ENDERECO: ") + campo("rua") + QStringLiteral(" ") + campo("bairro"));
    l.linha(0, QStringLiteral("CIDADE: ") + campo("mundes") + QStringLiteral("-") + campo("uf") + QStringLiteral("    CEP: ") + campo("cep") +
                   QStringLiteral("    FONE: ") + campo("fone"));
    l.linha(0, QStringLiteral("LOCALIDADE: ") + ValorTexto(loc.value(0)) + QStringLiteral(" - ") + ValorTexto(loc.value(1)) + QString(kEsc) +
                   QStringLiteral("0"));
    if (ex.abastecimento) {
        const QVariantList r = SelecionarValor(QStringLiteral("select clirespabas, clirespabasfunparcod,"
                                                              " (select pardes from par where parcod = clirespabasfunparcod)"
                                                              " from cli where cliparcod = :0"),
                                               parceiro)
                                   .toList();
        const QVariant resp = r.value(0);
        const QString texto = !resp.isNull() && ValorInteiro(resp) == 0   ? QStringLiteral("CLIENTE ")
                              : !resp.isNull() && ValorInteiro(resp) == 1 ? QStringLiteral("ENTREGADOR ")
                                                                          : ValorTexto(r.value(1)) + QStringLiteral(" - ") + ValorTexto(r.value(2));
        l.linha(0, QStringLiteral("RESP. ABAST.: ") + texto + QString(kEsc) + QStringLiteral("0"));
    }

    // instalment block, four to a line
    l.linha(15, QStringLiteral("COND. PAGAMENTO"));
    l.linha(0, SeparadorNotaTexto());
    {
        const auto pg = AbrirConsulta(QStringLiteral("select cprpgcprcod, cprpgcod, cprpgdvenc, cprpgv, coalesce(tctdoc, '') as doc from cpr"
                                                     " join cprpg on cprtipo = 'CRC' and cprdocnum = :0 and cprdocserie = :1 and cprparcod = :2"
                                                     " and cprempparcod = :3 and cprpgcprempparcod = cprempparcod and cprpgcprcod = cprcod"
                                                     " and cprpgsta <> 'D' left join tc on cprpgtccod = tccod order by cprpgcprcod, cprpgcod"),
                                      QVariantList{nfnum, nf->texto(QStringLiteral("nfserie")), parceiro, empresa});
        if (!pg->vazia()) {
            QString pendente;
            int naLinha = 0;
            for (pg->primeiro(); !pg->eof(); pg->proximo()) {
                if (naLinha > 0) pendente += QStringLiteral("        ");
                pendente += esq(pg->texto(QStringLiteral("cprpgcprcod")) + QStringLiteral("-") + pg->texto(QStringLiteral("cprpgcod")), 11, true) +
                            cen(pg->texto(QStringLiteral("doc")), 4, true) + esq(dataBR(pg->data(QStringLiteral("cprpgdvenc"))), 11, true) +
                            esq(num(QStringLiteral("#,##0.00"), pg->decimal(QStringLiteral("cprpgv"))), 8);
                if (++naLinha == 4) {
                    l.linha(0, pendente);
                    pendente.clear();
                    naLinha = 0;
                }
            }
            l.linha(0, pendente);
            l.linha(0, SeparadorNotaTexto());
        }
    }

    // items
    l.linha(l.contador() + 2, esq(QStringLiteral("QUANTIDADE"), 12) + esq(QStringLiteral("DESCRICAO"), 51) + esq(QStringLiteral("UNIDADE"), 9) +
                                  esq(QStringLiteral("CODIGO"), 11) + esq(QStringLiteral("REFERENCIA"), 11) + dir(QStringLiteral("PR.UNIT."), 13) +
                                  dir(QStringLiteral("PR.TOTAL"), 13) + dir(QStringLiteral("CFOP"), 6));
    l.linha(0, QString());
    Decimal contagem;
    const auto unitario = [](const Decimal &valor, const Decimal &qtde) { return qtde.ehZero() ? Decimal() : valor / qtde; };
    for (const TItemLayout2 &i : std::as_const(itens)) {
        // a negative grouping id is no grouping: the item prints on its own line
        if (i.agrupamento > 0) continue;
        l.linha(0, esq(num(QStringLiteral("#,##0.00"), i.qtde), 12) + esq(i.prodes, 51, true) + esq(i.un, 9) +
                       esq(num(QStringLiteral("0000000"), i.procod), 11) + esq(i.proref, 11) +
                       dir(num(QStringLiteral("#,##0.00"), unitario(i.vt, i.qtde)), 13) + dir(num(QStringLiteral("#,##0.00"), i.vt), 13) +
                       dir(i.cfop, 6));
        contagem += 1;
    }
    for (const auto &[id, g] : grupos) {
        l.linha(0, esq(num(QStringLiteral("#,##0.00"), g.qtde), 12) + esq(g.descricao + QStringLiteral(" ") + g.embalagem + QStringLiteral(" ") + g.legenda, 51) +
                       esq(g.un, 9) + esq(num(QStringLiteral("0000000"), id), 11) + esq(g.ref, 11) +
                       dir(num(QStringLiteral("#,##0.00"), unitario(g.valor, g.qtde)), 13) + dir(num(QStringLiteral("#,##0.00"), g.valor), 13) +
                       dir(g.cfop, 6));
        contagem += g.qtde;
    }
    if (desconto > Decimal()) {
        l.linha(25, QString());
        l.linha(25, dir(QStringLiteral(" Desconto Incondicional : "), 107, true) + dir(num(QStringLiteral("##,##0.00"), desconto), 13, true));
        l.linha(25, QString());
    }
    l.linha(27, SeparadorNotaTexto());
    l.linha(0, esq(QStringLiteral("QTDE DE VOLUMES: ") + num(QStringLiteral("#0000"), nf->decimal(QStringLiteral("vol"))), 30) +
                   esq(QStringLiteral("QTDE DE ITENS: ") + num(QStringLiteral("0000"), contagem), 47) +
                   dir(QStringLiteral("VALOR TOTAL: ") + num(QStringLiteral("#,##0.00"), nf->decimal(QStringLiteral("valor"))), 49));
    l.linha(27, SeparadorNotaTexto());

    // notes
    l.linha(0, QString());
    l.linha(0, QString());
    l.linha(0, QStringLiteral(" Observacao:"));
    l.linha(0, QString());
    for (const QString &s : QuebrarTexto(nf->texto(QStringLiteral("obs")) + QStringLiteral("\r\n"), 131, true, false)) l.linha(0, s);
}

} // namespace

void EscreverNotasFiscaisLayout2(const QList<int> &notas, const QTime &hora, TSaidaTexto &saida)
{
    if (saida.impressora()) {
        // draft quality, 10 cpi, condensed, 1/8 inch
        for (const QByteArray &seq : {QByteArray("\x1bx\x00", 3), QByteArray("\x1bP", 2), QByteArray("\x1b\x0f", 2), QByteArray("\x1b" "0", 2)}) {
            saida.escrever(seq);
            saida.descarregar();
        }
    }
    TExecucaoLayout2 ex;
    ex.abastecimento = ValorTexto(SelecionarValor(QStringLiteral("select conf_usa_abastecimento from conf where confempparcod = :0"), EmpresaAtual))
                           .trimmed() == QLatin1String("S");
    for (int nf : notas) {
        TLinhasNotaTexto l;
        escreverNota(nf, hora, ex, l);
        saida.escrever(l.dados());
        if (saida.impressora()) {
            saida.escrever(QByteArray("\x0c", 1));
            saida.descarregar();
        }
    }
}

bool ImprimirNotaFiscalLayout2(const QList<int> &notas, const QString &impressora)
{
    if (impressora.trimmed().isEmpty())
        throw Excecao(QStringLiteral("O layout 2 não tem impressora configurada. Informe a impressora do layout e imprima novamente."));
    auto saida = AbrirSaidaTexto(impressora, kArquivoPedido);
    EscreverNotasFiscaisLayout2(notas, DataHoraServidor().time(), *saida);
    saida->fechar();
    return true;
}

QString MensagemNotasImpressas(int quantidade)
{
    return quantidade == 1 ? QStringLiteral("Foi impressa uma") : QStringLiteral("Foram impressas ") + QString::number(quantidade);
}
