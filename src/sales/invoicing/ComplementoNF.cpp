/*
 * Builds a tax complement from an existing invoice: the window lists candidate base invoices,
 * loads the chosen one's items, works out and flags the typed values, and hands everything to
 * Gravar. Gravar keeps the flagged items alone and takes from the base rows whatever the
 * complement does not carry itself, such as fiscal codes and costs. The flag set by
 * MarcarAlteracao is therefore what decides whether an item reaches the database. Reading and
 * calculating change nothing in the database; the writes all happen in the transaction inside
 * Gravar.
 */
#include "sales/invoicing/ComplementoNF.h"

#include "framework/business/OperacaoFiscal.h"
#include "framework/core/Excecao.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/session/Sessao.h"
#include "framework/text/ConversaoValores.h"
#include "sales/invoicing/TipoOperacao.h"

namespace {

QVariant decCompl(const Decimal &d) { return QVariant::fromValue(d); }

// An empty text becomes a typed null, so the column is stored as NULL rather than as an empty
// string.
QVariant textoOuNuloCompl(const QString &t) { return t.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(t); }

} // namespace

// The complement operation is loaded first because two of the filters come from it: its issue type
// and its status.
std::vector<TNotaBaseComplemento> TServicoComplemento::ListarNotasBase(TTipoComplemento tipo, int operacao)
{
    RegistroOperacaoFiscal op;
    CarregarOperacaoFiscal(operacao, op);
    const bool propria = op.tipoEmissao == teNFPropria;
    std::vector<TNotaBaseComplemento> r;
    // Passing 'N' in :1 switches the own-issue condition off, while 'S' leaves only invoices with
    // nftipoemissao 'P'. The coalesce calls keep operations whose type is null, since a plain
    // comparison with null would drop them from the list.
    auto c = AbrirConsulta(QStringLiteral("select distinct nfcod, nfnum, nfserie, nfparcod, nfdtemi, nfvl, opnfcod, opnftopnfcod, nfcadhorario, pardes "
                                          "from nf join par on parcod = nfparcod join opnf on opnfcod = nfopnfcod "
                                          "where nfsta <> 'EX' and nfempparcod = :0 and (:1 = 'N' or nftipoemissao = 'P') and opnfsta = :2 "
                                          "and coalesce(opnftopnfcod, '') not in ('AJ') and nfsta <> 'NA' and coalesce(opnftopnfcod, '') <> :3 "
                                          "and opnfnat = :4 order by nfcadhorario desc, nfnum desc"),
                           {EmpresaAtual, propria ? QStringLiteral("S") : QStringLiteral("N"), op.status, TipoOperacaoParaCodigo(tpoIC), tipo == tcSaida ? QStringLiteral("S") : QStringLiteral("E")});
    for (c->primeiro(); !c->eof(); c->proximo()) {
        TNotaBaseComplemento n;
        n.nfcod = c->inteiro(QStringLiteral("nfcod"));
        n.numero = c->inteiro(QStringLiteral("nfnum"));
        n.serie = c->texto(QStringLiteral("nfserie")).trimmed();
        n.parceiro = c->inteiro(QStringLiteral("nfparcod"));
        n.nome = c->texto(QStringLiteral("pardes"));
        n.operacao = c->inteiro(QStringLiteral("opnfcod"));
        n.tipoOperacao = c->texto(QStringLiteral("opnftopnfcod")).trimmed();
        n.emissao = c->data(QStringLiteral("nfdtemi"));
        n.valor = c->decimal(QStringLiteral("nfvl"));
        r.push_back(n);
    }
    return r;
}

// Gives the stored values as they are, with alterado false and the import-only fields at their
// defaults. A copy of such an item can serve as the "before" side of MarcarAlteracao. The nficod
// in the ordering settles items that share the same nfiseq.
std::vector<TItemComplemento> TServicoComplemento::ItensDaNota(int nfcod)
{
    std::vector<TItemComplemento> r;
    auto c = AbrirConsulta(QStringLiteral("select nfiprocod, nfiuvecod, nfiuvedes, nfibcicms, nfialiqicms, nfivlicms, nfibcicmsst, nfialiqicmsst, "
                                          "nfivlicmsst, nfivloutrasdesp, nfidifalpercicmsdest, nfidifalvlicmsdest from nfi where nfinfcod = :0 "
                                          "order by nfiseq, nficod"),
                           nfcod);
    for (c->primeiro(); !c->eof(); c->proximo()) {
        TItemComplemento i;
        i.produto = c->inteiro(QStringLiteral("nfiprocod"));
        i.embalagem = c->inteiro(QStringLiteral("nfiuvecod"));
        i.embalagemDes = c->texto(QStringLiteral("nfiuvedes"));
        i.bcICMS = c->decimal(QStringLiteral("nfibcicms"));
        i.aliqICMS = c->decimal(QStringLiteral("nfialiqicms"));
        i.vlICMS = c->decimal(QStringLiteral("nfivlicms"));
        i.bcST = c->decimal(QStringLiteral("nfibcicmsst"));
        i.aliqST = c->decimal(QStringLiteral("nfialiqicmsst"));
        i.vlST = c->decimal(QStringLiteral("nfivlicmsst"));
        i.outrasDesp = c->decimal(QStringLiteral("nfivloutrasdesp"));
        i.difalPerc = c->decimal(QStringLiteral("nfidifalpercicmsdest"));
        i.difalVl = c->decimal(QStringLiteral("nfidifalvlicmsdest"));
        r.push_back(i);
    }
    return r;
}

std::vector<TItemComplemento> TServicoComplemento::ItensBase(int notaBase)
{
    // the rates of the base item stay; the values are the complement's to type
    std::vector<TItemComplemento> r;
    // Each item is built anew instead of copied, so an amount left over from the base invoice
    // cannot slip into the complement. Of the rates, just ICMS and ST are carried over; the difal
    // percentage starts at its default.
    for (const auto &b : ItensDaNota(notaBase)) {
        TItemComplemento i;
        i.produto = b.produto;
        i.embalagem = b.embalagem;
        i.embalagemDes = b.embalagemDes;
        i.aliqICMS = b.aliqICMS;
        i.aliqST = b.aliqST;
        r.push_back(i);
    }
    return r;
}

// An unknown invoice code gives an empty text, not an error. Invoice 1234 of series 1 issued on 5
// March 2026 ends the line with "1234  Serie:1  De: 05/03/2026".
QString TServicoComplemento::ObservacaoBase(int notaBase)
{
    auto c = AbrirConsulta(QStringLiteral("select nfnum, nfserie, nfdtemi from nf where nfcod = :0"), notaBase);
    if (c->vazia()) return QString();
    return QStringLiteral("Nota de Complemento de ICMS referente à Nota: ") + QString::number(c->inteiro(QStringLiteral("nfnum"))) +
           QStringLiteral("  Serie:") + c->texto(QStringLiteral("nfserie")).trimmed() + QStringLiteral("  De: ") +
           c->data(QStringLiteral("nfdtemi")).toString(QStringLiteral("dd/MM/yyyy"));
}

Decimal TServicoComplemento::ValorPelaAliquota(const Decimal &base, const Decimal &aliquota)
{
    // Rounding comes once, after the division: 333.33 at 18 gives 59.9994 and so 60.00. The rate
    // is a percentage, 18 and not 0.18.
    return (base * aliquota / Decimal(100)).arredondadoPar(2);
}

void TServicoComplemento::MarcarAlteracao(const TItemComplemento &a, TItemComplemento &d)
{
    // The flag is only ever set here, never cleared: typing the old value back in a later call
    // leaves the item marked, and Gravar will keep it. Both items must stand for the same line, as
    // product and packaging are not compared.
    if (a.bcICMS != d.bcICMS || a.aliqICMS != d.aliqICMS || a.vlICMS != d.vlICMS || a.bcST != d.bcST || a.aliqST != d.aliqST ||
        a.vlST != d.vlST || a.difalPerc != d.difalPerc || a.difalVl != d.difalVl)
        d.alterado = true;
}

// Checks that need no lock come before the transaction, those that depend on the base invoice or
// on numbering come inside it. Refusals are raised as Excecao with the message for the user.
int TServicoComplemento::Gravar(const TDadosComplemento &dados)
{
    if (dados.operacao <= 0) throw Excecao(QStringLiteral("Informe a operação da nota fiscal."));
    // Items not flagged are dropped without a message, even when they hold values, so whoever
    // fills the list must set alterado on each item meant to be saved.
    std::vector<TItemComplemento> mantidos;
    for (const auto &i : dados.itens)
        if (i.alterado) mantidos.push_back(i);
    if (mantidos.empty()) throw Excecao(QStringLiteral("É necessário informar pelo menos um item para lançamento da Nota de Complemento"));
    // This one letter is compared twice: with the complement operation just below and with the
    // base invoice's operation inside the transaction, so entry and exit cannot be mixed.
    const QString natureza = dados.tipo == tcSaida ? QStringLiteral("S") : QStringLiteral("E");
    RegistroOperacaoFiscal op;
    CarregarOperacaoFiscal(dados.operacao, op);
    // only complement operations of the window's nature that are not inactive
    if (!ExisteRegistro(QStringLiteral("select 1 from opnf where opnfcod = :0 and opnfnat = :1 and opnftopnfcod = :2 and opnfsit <> 'I'"),
                        {dados.operacao, natureza, TipoOperacaoParaCodigo(tpoIC)}))
        throw Excecao(QStringLiteral("Informe a operação da nota fiscal."));
    const bool propria = op.tipoEmissao == teNFPropria;
    // Declared outside the lambda, which captures by reference, so that the code drawn inside can
    // be returned after the transaction.
    int nfcod = 0;
    TControleTransacao::Executar(this, [&] {
        // the base invoice locked and checked again: the logged company's, of the same nature, not cancelled
        auto base = AbrirConsulta(QStringLiteral("select nfcod, nfparcod, nfnum, nfserie, nfsta, opnfnat from nf join opnf on opnfcod = nfopnfcod "
                                                 "where nfcod = :0 and nfempparcod = :1 for update of nf"),
                                  {dados.notaBase, EmpresaAtual});
        // An invoice of another company finds no row here and gets the same refusal as one of the
        // wrong nature. The test for an empty result must stay first, before any column is read.
        if (base->vazia() || base->texto(QStringLiteral("opnfnat")).trimmed() != natureza)
            throw Excecao(QStringLiteral("Selecione a Nota fiscal Base."));
        const QString sta = base->texto(QStringLiteral("nfsta")).trimmed();
        if (sta == QLatin1String("EX") || sta == QLatin1String("NA")) throw Excecao(QStringLiteral("Esta nota fical já está cancelada"));
        const int parceiro = base->inteiro(QStringLiteral("nfparcod"));
        // Each kept item travels with the open query on its base row, since the item insert
        // further down still reads fiscal codes and costs from it. The pointer is moved into the
        // pair because a unique_ptr cannot be copied.
        std::vector<std::pair<TItemComplemento, std::unique_ptr<TConsulta>>> itens;
        for (const auto &i : mantidos) {
            // When the base invoice repeats a product and packaging, the line with the lowest
            // nfiseq supplies the data for every complement item of that pair. All items are
            // looked up before a number is drawn, so a missing product stops the save early.
            auto b = AbrirConsulta(QStringLiteral("select * from nfi where nfinfcod = :0 and nfiprocod = :1 and nfiuvecod = :2 order by nfiseq limit 1"),
                                   {dados.notaBase, i.produto, i.embalagem});
            if (b->vazia())
                throw Excecao(QStringLiteral("O produto ") + QString::number(i.produto) + QStringLiteral(" não consta na nota fiscal base."));
            itens.emplace_back(i, std::move(b));
        }
        const QDate hoje = DataHoraServidor().date();
        // The defaults chain: an empty issue date becomes the server's today, and an empty
        // departure becomes the issue date. The comparison after them sees the final values, so
        // with today the 10th, an empty issue and a typed departure on the 9th are refused.
        const QDate emissao = dados.emissao.isValid() ? dados.emissao : hoje;
        const QDate saida = dados.saida.isValid() ? dados.saida : emissao;
        if (saida < emissao) throw Excecao(QStringLiteral("Data de emissão não pode ser posterior à data de saída."));
        int numero = dados.numero;
        QString serie = dados.serie.trimmed();
        if (propria) {
            // For an own-issue operation the number and series come from f_seqnf and replace
            // whatever dados holds. A result without a positive number is taken as the operation
            // having no numbering layout.
            const QVariantList s = SelecionarValor(QStringLiteral("select numero,serie from f_seqnf(:0,:1)"), {EmpresaAtual, dados.operacao}).toList();
            numero = ValorInteiro(s.value(0));
            if (numero <= 0)
                throw Excecao(QStringLiteral("Não foi possível encontrar um layout de numeração de nota para a operação: ") +
                              QString::number(dados.operacao));
            serie = ValorTexto(s.value(1)).trimmed();
        } else {
            if (numero <= 0) throw Excecao(QStringLiteral("É obrigatório o preenchimento do campo \"Número\""));
            // A number issued by the other party must be unique for that party and series.
            // Invoices with status "EX" are left out of the search, so their number can be entered
            // again; one with status "NA" still counts as taken.
            if (ExisteRegistro(QStringLiteral("select 1 from nf where nfparcod = :0 and nfnum = :1 and nfserie = :2 and nfsta <> 'EX'"),
                               {parceiro, numero, serie}))
                throw Excecao(QStringLiteral("! NOTA: ") + QString::number(numero) + QStringLiteral(" JÁ CADASTRADA NA BASE DE DADOS."));
        }
        // This code ties the header, the items and the NF-e row together, so it is needed before
        // the first insert. A sequence value is not given back by a rollback, hence gaps in nfcod
        // after a failed save are normal.
        nfcod = ValorInteiro(SelecionarValor(QStringLiteral("select nextval('nf_nfcod_seq')")));
        Decimal bc, icms, bcst, st, ipi, isento;
        // Header totals are added up from the kept items, so that header and lines agree; vlOutros
        // alone comes straight from dados.
        for (const auto &[i, b] : itens) {
            bc += i.bcICMS;
            icms += i.vlICMS;
            bcst += i.bcST;
            st += i.vlST;
            ipi += i.vlIPI;
            isento += i.vlIsento;
        }
        // The invoice value nfvl is ST plus IPI, with the ICMS recorded in its own column but not
        // added: ICMS 180.00, ST 50.00 and IPI 10.00 give 60.00. The nfdevol columns hold the
        // number, series and code of the base invoice, which is the stored link back to it.
        // Parameters are bound by position, so a new column means renumbering the placeholders and
        // the value list together.
        ExecutarComando(QStringLiteral("insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfopnfcod, nfespecie, nftipoemissao, "
                                       "nfmodelo, nftipofrete, nfdtemi, nfdtsai, nfcadusuparcod, nfcadhorario, nfdevolnum, nfdevolserie, nfdevolnfcod, "
                                       "nfbcicms, nfvlicms, nfbcicmsst, nfvlicmsst, nfvl, nfvlpro, nfvlfrete, nfvlseguro, nfvldesc, nfvloutrasdesp, "
                                       "nfvlipi, nfvlisento, nfvloutros, nfpesobruto, nfpesoliq, nfvol, nfobs) "
                                       "values (:0, :1, :2, :3, :4, 'FT', :5, :6, :7, '55', 'C', :8, :9, :10, localtimestamp, :11, :12, :13, "
                                       ":14, :15, :16, :17, :18, 0, 0, 0, 0, 0, :19, :20, :21, 0, 0, 0, :22)"),
                        {nfcod, EmpresaAtual, parceiro, numero, serie, dados.operacao, op.especie.trimmed(),
                         TipoEmissaoNFParaCodigo(dados.tipo == tcSaida ? teNFPropria : teNFTerceiros), emissao, saida,
                         CodigoOuNulo(ParceiroUsuarioLogado), base->inteiro(QStringLiteral("nfnum")),
                         base->texto(QStringLiteral("nfserie")).trimmed(), dados.notaBase, decCompl(bc), decCompl(icms), decCompl(bcst),
                         decCompl(st), decCompl(st + ipi), decCompl(ipi), decCompl(isento), decCompl(dados.vlOutros), dados.observacao});
        int seq = 0;
        for (const auto &[i, b] : itens) {
            ++seq;
            // An item that brings its own CSOSN also brings its own Simples Nacional credit rate
            // and value, even when they are zero; without one, all three come from the base row.
            // Mixing the two sources would pair a code with the credit of another.
            const QString csosn = i.csosn.isEmpty() ? b->texto(QStringLiteral("nficsosncod")).trimmed() : i.csosn;
            // The four literal zeros are the quantity and the prices. CFOP, CST codes, PIS and
            // COFINS figures, unit data and costs repeat the base row, while the ICMS, ST, difal,
            // IPI and exempt figures are the item's own.
            ExecutarComando(
                QStringLiteral("insert into nfi (nfinfcod, nfinfempparcod, nfinfparcod, nfinfnum, nfinfserie, nfiseq, nfiprocod, nfiuvecod, nfiuvedes, "
                               "nfiuveun, nfiuvemult, nficfopcod, nficstcod, nficstipicod, nficstpiscofinscod, nficsosncod, nfialiqpis, nfivlpis, "
                               "nfivlpautapis, nfialiqcofins, nfivlcofins, nfivlpautacofins, nfialiqcredsn, nfivlcredicmssn, nficustoreal, "
                               "nficustocompra, nfialiqicms, nfialiqicmsst, nfiqtde, nfivl, nfivltabunit, nfivlunit, nfibcicms, nfivlicms, "
                               "nfibcicmsst, nfivlicmsst, nfivloutrasdesp, nfidifalpercicmsdest, nfidifalvlicmsdest, nfipercredbcicms, "
                               "nfipercredbcicmsst, nfivlisento, nfialiqipi, nfivlipi, nficadusuparcod, nficadhorario) "
                               "values (:0, :1, :2, :3, :4, :5, :6, :7, :8, :9, :10, :11, :12, :13, :14, :15, :16, :17, :18, :19, :20, :21, :22, :23, "
                               ":24, :25, :26, :27, 0, 0, 0, 0, :28, :29, :30, :31, :32, :33, :34, :35, :36, :37, :38, :39, :40, localtimestamp)"),
                {nfcod, EmpresaAtual, parceiro, numero, serie, seq, i.produto, i.embalagem, b->texto(QStringLiteral("nfiuvedes")),
                 b->texto(QStringLiteral("nfiuveun")), decCompl(b->decimal(QStringLiteral("nfiuvemult"))), b->inteiro(QStringLiteral("nficfopcod")),
                 b->texto(QStringLiteral("nficstcod")), b->texto(QStringLiteral("nficstipicod")), b->texto(QStringLiteral("nficstpiscofinscod")),
                 textoOuNuloCompl(csosn), decCompl(b->decimal(QStringLiteral("nfialiqpis"))), decCompl(b->decimal(QStringLiteral("nfivlpis"))),
                 decCompl(b->decimal(QStringLiteral("nfivlpautapis"))), decCompl(b->decimal(QStringLiteral("nfialiqcofins"))),
                 decCompl(b->decimal(QStringLiteral("nfivlcofins"))), decCompl(b->decimal(QStringLiteral("nfivlpautacofins"))),
                 decCompl(i.csosn.isEmpty() ? b->decimal(QStringLiteral("nfialiqcredsn")) : i.aliqCredSN),
                 decCompl(i.csosn.isEmpty() ? b->decimal(QStringLiteral("nfivlcredicmssn")) : i.vlCredSN),
                 decCompl(b->decimal(QStringLiteral("nficustoreal"))), decCompl(b->decimal(QStringLiteral("nficustocompra"))), decCompl(i.aliqICMS),
                 decCompl(i.aliqST), decCompl(i.bcICMS), decCompl(i.vlICMS), decCompl(i.bcST), decCompl(i.vlST), decCompl(i.outrasDesp),
                 decCompl(i.difalPerc), decCompl(i.difalVl), decCompl(i.percRedBC), decCompl(i.percRedBCST), decCompl(i.vlIsento),
                 decCompl(i.aliqIPI), decCompl(i.vlIPI), CodigoOuNulo(ParceiroUsuarioLogado)});
        }
        const TProtocoloComplemento &p = dados.protocolo;
        // The row is written for every complement, also when no authorisation was read; the
        // protocol fields other than the key then go in as NULL.
        ExecutarComando(QStringLiteral("insert into nfe (nfenfcod, nfenfempparcod, nfenfparcod, nfenfnum, nfenfserie, nfecadusuparcod, nfecadhorario, "
                                       "nfechave, nfe_infprot_nprot, nfe_infprot_dhrecbto, nfe_infprot_msg, nfe_infprot_tpamb, nfe_infprot_veraplic, "
                                       "nfe_infprot_digval, nfe_infprot_cstat) "
                                       "values (:0, :1, :2, :3, :4, :5, localtimestamp, :6, :7, :8, :9, :10, :11, :12, :13)"),
                        {nfcod, EmpresaAtual, parceiro, numero, serie, CodigoOuNulo(ParceiroUsuarioLogado), p.chave, textoOuNuloCompl(p.protocolo),
                         textoOuNuloCompl(p.recebimento), textoOuNuloCompl(p.mensagem), textoOuNuloCompl(p.ambiente), textoOuNuloCompl(p.versao),
                         textoOuNuloCompl(p.digest), textoOuNuloCompl(p.status)});
    });
    return nfcod;
}
