/*
 * Holds one import invoice in memory as rows keyed by column name: the header in NF, and the lists
 * Itens, Despesas and Parcelas. Abrir or NovoRegistro sets up that state, the other methods change
 * or total it, and the window's edits reach the lists through the Gravar, Excluir and Associar
 * methods. The SQL written here only reads, so those methods alter memory and not the database.
 * Sequence numbers follow list positions and are renewed after a removal. AntesGravarCabecalho
 * comes last, once items and expenses are complete, because it sets the status and spreads the
 * header's amounts over the items.
 */
#include "purchasing/orders/importacao/DMImportacao.h"

#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "purchasing/orders/importacao/NotaImportacao.h"

#include <algorithm>

namespace {

// Copies the whole result into memory, so the cursor is not needed afterwards. The keys are the
// column names the query returns, and a name that occurs twice in one select keeps only its last
// value. No rows gives an empty list.
QList<TLinhaImp> linhasDMI(const QString &sql, const QVariant &args)
{
    QList<TLinhaImp> r;
    auto c = AbrirConsulta(sql, args);
    for (c->primeiro(); !c->eof(); c->proximo()) {
        TLinhaImp l;
        for (int i = 0; i < c->quantidadeColunas(); ++i) l.insert(c->nomeColuna(i), c->valor(i));
        r << l;
    }
    return r;
}

} // namespace

Decimal DecImp(const TLinhaImp &l, const QString &coluna) { return ValorDecimal(l.value(coluna)); }

int IntImp(const TLinhaImp &l, const QString &coluna) { return ValorInteiro(l.value(coluna)); }

QString TxtImp(const TLinhaImp &l, const QString &coluna) { return l.value(coluna).toString(); }

// Keeps the Decimal type inside the QVariant. The grid's formatter tests for that type, and a
// value stored as a plain number or text would miss the two-decimal format.
QVariant VDec(const Decimal &d) { return QVariant::fromValue(d); }

// Everything is cleared before the first test, so an id of zero or below, or one that belongs to
// another company, leaves an empty note in the Consulta state and nothing of the previous one. The
// child lists are read after NF because their keys come from it.
void TDMImportacao::Abrir(int nfcod)
{
    NF.clear();
    Itens.clear();
    Despesas.clear();
    Parcelas.clear();
    TituloCod = 0;
    OperacaoAtual = RegistroOperacaoFiscal();
    Estado = TEstado::Consulta;
    if (nfcod <= 0) return;
    const auto cab = linhasDMI(QStringLiteral("select * from nf where nfcod = :0 and nfempparcod = :1"), QVariantList{nfcod, m_empresa});
    if (cab.isEmpty()) return;
    NF = cab.first();
    // The left joins keep items that have no product yet, such as those made from a declaration
    // before AssociarProduto is called; an inner join would drop them from the note.
    Itens = linhasDMI(QStringLiteral("select nfi.*, pro.prodes, uve.uvedes, pro.proref from nfi left join pro on procod = nfiprocod "
                                  "left join uve on uveprocod = procod and uvecod = nfiuvecod where nfinfcod = :0 order by nfiseq"),
                   nfcod);
    // Expenses are tied to the note by number, series, supplier and company, not by nfcod, so a
    // change to any of these in the header changes which expenses a later read finds.
    Despesas = linhasDMI(QStringLiteral("select * from nfod where nfodnfnum = :0 and nfodnfserie = :1 and nfodnfparcod = :2 and nfodnfempparcod = :3 "
                                     "order by nfodforparcod, nfodnum, nfodserie"),
                      QVariantList{NF.value(QStringLiteral("nfnum")), NF.value(QStringLiteral("nfserie")), NF.value(QStringLiteral("nfparcod")), m_empresa});
    // Besides the document key, the title must be of type CPF and point back to this nfcod. If
    // several match, the lowest cprcod is taken.
    TituloCod = ValorInteiro(SelecionarValor(QStringLiteral("select cprcod from cpr where cprdocnum = :0 and cprdocserie = :1 and cprparcod = :2 "
                                                            "and cprempparcod = :3 and cprtipo = 'CPF' and cprnfcod = :4 order by cprcod limit 1"),
                                             {NF.value(QStringLiteral("nfnum")), NF.value(QStringLiteral("nfserie")), NF.value(QStringLiteral("nfparcod")),
                                              m_empresa, nfcod}));
    // Without a title there are no instalments to read. Those with status D or X are left out and
    // so do not enter SomaParcelas; a null status is left out too, since NOT IN is not true for
    // null.
    if (TituloCod > 0)
        Parcelas = linhasDMI(QStringLiteral("select cprpg.*, (select tcdes from tc where tccod = cprpgtccod) as tcdes from cprpg where cprpgcprcod = :0 "
                                         "and cprpgcprempparcod = :1 and cprpgsta not in ('D','X') order by cprpgcod"),
                          QVariantList{TituloCod, m_empresa});
    if (IntImp(NF, QStringLiteral("nfopnfcod")) > 0) CarregarOperacao();
}

// Abrir(0) empties the lists and the operation, and also sets the Consulta state, so Estado has to
// be set to Insercao after it. The clock is read once, so the issue, exit and registration dates
// agree even around midnight.
void TDMImportacao::NovoRegistro()
{
    Abrir(0);
    const QDateTime agora = QDateTime::currentDateTime();
    NF.insert(QStringLiteral("nfempparcod"), m_empresa);
    NF.insert(QStringLiteral("nfcod"), 0);
    NF.insert(QStringLiteral("nfnum"), 0);
    NF.insert(QStringLiteral("nfserie"), QStringLiteral("0"));
    NF.insert(QStringLiteral("nfcadhorario"), agora);
    NF.insert(QStringLiteral("nfcadusuparcod"), m_funcionario);
    NF.insert(QStringLiteral("nfdtemi"), agora.date());
    NF.insert(QStringLiteral("nfdtsai"), agora.date());
    NF.insert(QStringLiteral("nftipofrete"), QStringLiteral("C"));
    NF.insert(QStringLiteral("nftipoemissao"), QStringLiteral("P"));
    NF.insert(QStringLiteral("nfsta"), QStringLiteral("NA"));
    // The amounts start as Decimal zeros rather than missing keys, so the totals and the window
    // find a typed value in a new note.
    for (const char *c : {"nfvl", "nfvlpro", "nfbcicms", "nfvlicms", "nfbcicmsst", "nfvlicmsst", "nfvlfrete", "nfvlseguro", "nfvldesc", "nfvloutrasdesp",
                          "nfvlipi", "nfvlisento", "nfvloutros", "nfpesobruto", "nfpesoliq"})
        NF.insert(QString::fromLatin1(c), VDec(Decimal()));
    Estado = TEstado::Insercao;
}

// The supplier is copied from the header at this moment, so the header should have its supplier
// before items are made.
TLinhaImp TDMImportacao::NovoItem() const
{
    TLinhaImp i;
    i.insert(QStringLiteral("nfinfempparcod"), m_empresa);
    i.insert(QStringLiteral("nfinfparcod"), NF.value(QStringLiteral("nfparcod")));
    for (const char *c : {"nfiqtde", "nfivl", "nfibcicms", "nfibcicmsst", "nfivlipi", "nfivloutrasdesp"}) i.insert(QString::fromLatin1(c), VDec(Decimal()));
    return i;
}

// The flag is cleared after the load, which fills OperacaoAtual; done earlier, the load could set
// it again. Call this again whenever nfopnfcod changes, because AntesGravarCabecalho relies on
// OperacaoAtual.
void TDMImportacao::CarregarOperacao()
{
    CarregarOperacaoFiscal(IntImp(NF, QStringLiteral("nfopnfcod")), OperacaoAtual);
    if (OperacaoAtual.status == QLatin1String("C")) OperacaoAtual.flagPedido = false;
}

// Only the first letter after trimming is returned, so callers compare it with a single character
// such as "G". Each call runs a query.
QString TDMImportacao::TratamentoOperacao(int operacao)
{
    return ValorTexto(SelecionarValor(QStringLiteral("select opnftrat from opnf where opnfcod = :0"), operacao)).trimmed().left(1);
}

// The check for items comes first, so a refused note keeps its header unchanged. Needs
// OperacaoAtual to be loaded for the note's current operation.
void TDMImportacao::AntesGravarCabecalho()
{
    if (Itens.isEmpty()) throw Excecao(QStringLiteral("Informe os itens da nota fiscal."));
    NF.insert(QStringLiteral("nfespecie"), OperacaoAtual.especie);
    const QString tipo = OperacaoAtual.tipoOperacao.trimmed();
    // Status C or one of the types AJ, PA and EF gives the note status SA; any other operation
    // gives NA. The type is trimmed first so that padding does not defeat the comparison.
    const bool semAtualizacao = OperacaoAtual.status == QLatin1String("C") || tipo == QLatin1String("AJ") || tipo == QLatin1String("PA") ||
                                tipo == QLatin1String("EF");
    NF.insert(QStringLiteral("nfsta"), semAtualizacao ? QStringLiteral("SA") : QStringLiteral("NA"));
    RatearDespesas();
}

// Shares freight, insurance and other expenses by each item's part of the products total. With
// products of 1000, an item of 250 and a freight of 100, the item gets 25. The item amounts are
// replaced, not added to, and the header is only read, so running it again with the same data
// gives the same result.
void TDMImportacao::RatearDespesas()
{
    Decimal s = cab("nfvloutrasdesp");
    // Only expenses whose operation has treatment G join the header's other expenses in the shared
    // sum; the rest never reach the items.
    for (const TLinhaImp &d : Despesas)
        if (TratamentoOperacao(IntImp(d, QStringLiteral("nfodopnfcod"))) == QLatin1String("G")) s += DecImp(d, QStringLiteral("nfodvc"));
    const Decimal produtos = cab("nfvlpro"), frete = cab("nfvlfrete"), seguro = cab("nfvlseguro");
    for (TLinhaImp &i : Itens) {
        // Without a products total the share is 0, which avoids the division and sets all three
        // amounts to 0.
        const Decimal share = produtos.ehZero() ? Decimal() : DecImp(i, QStringLiteral("nfivl")) / produtos;
        i.insert(QStringLiteral("nfivlfrete"), VDec((share * frete).arredondadoPar(2)));
        i.insert(QStringLiteral("nfivlseguro"), VDec((share * seguro).arredondadoPar(2)));
        i.insert(QStringLiteral("nfivloutrasdesp"), VDec((share * s).arredondadoPar(2)));
    }
}

// Turns the additions of an import declaration into items: the header takes the declaration's
// totals, and each product of each addition becomes one row. The rows carry no product code yet;
// AssociarProduto supplies it later.
void TDMImportacao::GerarItensDeclaracao(const TNotaFiscal &nota, const QDateTime &agora)
{
    NF.insert(QStringLiteral("nfpesoliq"), VDec(nota.PesoLiquido));
    NF.insert(QStringLiteral("nfpesobruto"), VDec(nota.PesoBruto));
    NF.insert(QStringLiteral("nfvlipi"), VDec(nota.ValorIPI));
    NF.insert(QStringLiteral("nfvlicms"), VDec(nota.ValorICMS));
    NF.insert(QStringLiteral("nfbcicms"), VDec(nota.BaseICMS));
    NF.insert(QStringLiteral("nfvlpro"), VDec(nota.ValorProdutos));
    Decimal outras;
    QList<TLinhaImp> novos;
    int seq = 0;
    for (const TAdicao &a : nota.Adicoes) {
        bool ok = false;
        const int adicao = a.NumeroAdicao.toInt(&ok);
        // The addition number is stored as an integer, so text that does not convert stops the
        // import. The rows gather in novos and join Itens only after the loops, so this refusal
        // leaves Itens as it was.
        if (!ok) throw Excecao(QStringLiteral("Número de adição inválido: \"") + a.NumeroAdicao + QStringLiteral("\""));
        for (const TProduto &p : a.Produtos) {
            TLinhaImp i = NovoItem();
            i.insert(QStringLiteral("nficadusuparcod"), m_funcionario);
            i.insert(QStringLiteral("nfialtusuparcod"), m_funcionario);
            i.insert(QStringLiteral("nficadhorario"), agora);
            i.insert(QStringLiteral("nfialthorario"), agora);
            // The sequence runs on across additions: two products in the first and one in the
            // second get 1, 2 and 3.
            i.insert(QStringLiteral("nfiseq"), ++seq);
            i.insert(QStringLiteral("prodes"), p.Descricao);
            i.insert(QStringLiteral("nfiqtde"), VDec(p.Quantidade));
            i.insert(QStringLiteral("nfivlunit"), VDec(p.CustoUnitario));
            i.insert(QStringLiteral("nfivltabunit"), VDec(p.CustoUnitario));
            // The item value is the unrounded product of unit cost and quantity. It also serves as
            // the IPI base and in the supplier expenses below.
            const Decimal vl = p.CustoUnitario * p.Quantidade;
            i.insert(QStringLiteral("nfivl"), VDec(vl));
            i.insert(QStringLiteral("nfivldespnrat"), VDec(Decimal()));
            i.insert(QStringLiteral("nfiforparcod"), NF.value(QStringLiteral("nfparcod")));
            i.insert(QStringLiteral("nfialiqicms"), VDec(p.ICMS.Aliquota));
            i.insert(QStringLiteral("nfibcicms"), VDec(p.ICMS.Base));
            i.insert(QStringLiteral("nfivlicms"), VDec(p.ICMS.Valor));
            i.insert(QStringLiteral("nfibcipi"), VDec(vl));
            i.insert(QStringLiteral("nfialiqipi"), VDec(p.IPI.Aliquota));
            i.insert(QStringLiteral("nfivlipi"), VDec(p.IPI.Valor));
            i.insert(QStringLiteral("nfialiqpis"), VDec(p.PisCofins.AliquotaPis));
            i.insert(QStringLiteral("nfivlpis"), VDec(p.PisCofins.ValorPis));
            i.insert(QStringLiteral("nfialiqcofins"), VDec(p.PisCofins.AliquotaCofins));
            i.insert(QStringLiteral("nfivlcofins"), VDec(p.PisCofins.ValorCofins));
            i.insert(QStringLiteral("nfibcpis"), VDec(p.PisCofins.Base));
            i.insert(QStringLiteral("nfibccofins"), VDec(p.PisCofins.Base));
            i.insert(QStringLiteral("nfiimpaliqii"), VDec(p.ImpostoImportacao.Aliquota));
            i.insert(QStringLiteral("nfiimpbcii"), VDec(p.ImpostoImportacao.Base));
            i.insert(QStringLiteral("nfiimpvlii"), VDec(p.ImpostoImportacao.Valor));
            i.insert(QStringLiteral("nfivlisento"), VDec(Decimal()));
            i.insert(QStringLiteral("nfivloutros"), VDec(Decimal()));
            i.insert(QStringLiteral("nfivloutrasdesp"), VDec(p.OutrasDespesas));
            i.insert(QStringLiteral("nfiimpvlsiscomex"), VDec(p.ValorSiscomex));
            i.insert(QStringLiteral("nfiimpdecimportnum"), a.NumeroDI);
            i.insert(QStringLiteral("nfiimpnumadicao"), adicao);
            i.insert(QStringLiteral("nfiimpdecimportdt"), nota.DataRegistro);
            // What remains of the ICMS base once IPI, item value and other expenses are taken out:
            // 1500 − 100 − 1200 − 150 = 50. GravarItem uses the same formula, so the two must
            // change together.
            i.insert(QStringLiteral("nfivloutrasdespforn"), VDec(p.ICMS.Base - p.IPI.Valor - vl - p.OutrasDespesas));
            outras += p.OutrasDespesas;
            novos << i;
        }
    }
    Itens << novos;
    // Has to be stored before the recalculation, which adds it into the total when there is no
    // ICMS base.
    NF.insert(QStringLiteral("nfvloutrasdesp"), VDec(outras));
    RecalcularTotalNota();
}

void TDMImportacao::RecalcularTotalNota()
{
    const Decimal bc = cab("nfbcicms");
    // A positive ICMS base is taken as the note's total as it stands. Otherwise the total is built
    // up: products 1000, other expenses 50, IPI 100 and ICMS 0 give 1150. Call it after changing
    // any of these header amounts.
    NF.insert(QStringLiteral("nfvl"), VDec(bc > Decimal() ? bc : cab("nfvlpro") + cab("nfvloutrasdesp") + cab("nfvlipi") + cab("nfvlicms")));
}

// Closes the gaps a removal leaves, so nfiseq is again the list position plus one.
void TDMImportacao::RenumerarItens()
{
    for (int k = 0; k < Itens.size(); ++k) Itens[k].insert(QStringLiteral("nfiseq"), k + 1);
}

Decimal TDMImportacao::SomaItens(const char *coluna) const
{
    Decimal s;
    const QString c = QString::fromLatin1(coluna);
    for (const TLinhaImp &i : Itens) s += DecImp(i, c);
    return s;
}

// Adds up all the expenses whatever their treatment, so it can exceed the amount RatearDespesas
// spreads over the items.
Decimal TDMImportacao::SomaDespesas() const
{
    Decimal s;
    for (const TLinhaImp &d : Despesas) s += DecImp(d, QStringLiteral("nfodvc"));
    return s;
}

Decimal TDMImportacao::SomaParcelas() const
{
    Decimal s;
    for (const TLinhaImp &p : Parcelas) s += DecImp(p, QStringLiteral("cprpgv"));
    return s;
}

// Product and packaging together identify an item, so the same product in another packaging is a
// separate row. Returns -1 when there is none, which GravarItem takes as a new item.
int TDMImportacao::PosicaoItem(int produto, int embalagem) const
{
    for (int k = 0; k < Itens.size(); ++k)
        if (IntImp(Itens[k], QStringLiteral("nfiprocod")) == produto && IntImp(Itens[k], QStringLiteral("nfiuvecod")) == embalagem) return k;
    return -1;
}

// Ignores the packaging and gives the first row of the product; use PosicaoItem when the packaging
// matters.
int TDMImportacao::PosicaoItemProduto(int produto) const
{
    for (int k = 0; k < Itens.size(); ++k)
        if (IntImp(Itens[k], QStringLiteral("nfiprocod")) == produto) return k;
    return -1;
}

// The ICMS and IPI credit flags come from the product's stock row in this company, the PIS/COFINS
// one from the company itself. Needs nfiprocod in the item. Reading with value() keeps a missing
// stock row from going past the end of the list.
void TDMImportacao::PreencherCreditos(TLinhaImp &item) const
{
    const QVariantList f = SelecionarValor(QStringLiteral("select estaprovcredicms, estaprovcredipi from est where estprocod =:0 and estempparcod =:1"),
                                           {item.value(QStringLiteral("nfiprocod")), m_empresa})
                               .toList();
    item.insert(QStringLiteral("nfiaprovcredicms"), ValorTexto(f.value(0)).trimmed());
    item.insert(QStringLiteral("nfiaprovcredipi"), ValorTexto(f.value(1)).trimmed());
    item.insert(QStringLiteral("nfiaprovcredpiscofins"),
                ValorTexto(SelecionarValor(QStringLiteral("select empaprovcredpiscofins from emp where empparcod=:0"), m_empresa)).trimmed());
}

// Adds the item, or updates the row with the same product and packaging, so entering a pair again
// does not create a second row. The derived columns are worked out after the merge and replace
// whatever the caller sent for them.
void TDMImportacao::GravarItem(TLinhaImp item, const QDateTime &agora)
{
    const int pos = PosicaoItem(IntImp(item, QStringLiteral("nfiprocod")), IntImp(item, QStringLiteral("nfiuvecod")));
    TLinhaImp i = pos >= 0 ? Itens[pos] : NovoItem();
    // Merges column by column: what the caller does not send keeps its stored value, or the
    // NovoItem default in a new row.
    for (auto c = item.cbegin(); c != item.cend(); ++c) i.insert(c.key(), c.value());
    if (pos < 0) i.insert(QStringLiteral("nfiseq"), int(Itens.size()) + 1);
    i.insert(QStringLiteral("nficadusuparcod"), m_funcionario);
    i.insert(QStringLiteral("nfialtusuparcod"), m_funcionario);
    i.insert(QStringLiteral("nficadhorario"), agora);
    i.insert(QStringLiteral("nfialthorario"), agora);
    i.insert(QStringLiteral("nfiforparcod"), NF.value(QStringLiteral("nfparcod")));
    const Decimal vl = DecImp(i, QStringLiteral("nfivl")), qt = DecImp(i, QStringLiteral("nfiqtde"));
    // A value of 100 for 4 units gives 25; a quantity of zero gives 0 instead of a division. The
    // table price below copies this result, so it has to come second.
    i.insert(QStringLiteral("nfivlunit"), VDec(qt.ehZero() ? Decimal() : vl / qt));
    i.insert(QStringLiteral("nfivltabunit"), i.value(QStringLiteral("nfivlunit")));
    i.insert(QStringLiteral("nfibcfcp"), i.value(QStringLiteral("nfibcicms")));
    const Decimal produtos = cab("nfvlpro");
    // Insurance and freight are shared here unrounded, against the products total the header holds
    // now. RatearDespesas replaces both with rounded shares when the header is prepared for
    // saving.
    i.insert(QStringLiteral("nfivlseguro"), VDec(produtos > Decimal() ? vl / produtos * cab("nfvlseguro") : Decimal()));
    i.insert(QStringLiteral("nfivlfrete"), VDec(produtos > Decimal() ? vl / produtos * cab("nfvlfrete") : Decimal()));
    i.insert(QStringLiteral("nfivloutrasdespforn"),
             VDec(DecImp(i, QStringLiteral("nfibcicms")) - DecImp(i, QStringLiteral("nfivlipi")) - vl - DecImp(i, QStringLiteral("nfivloutrasdesp"))));
    // Must follow the merge, because the credit flags are looked up by the row's nfiprocod.
    PreencherCreditos(i);
    if (pos >= 0) Itens[pos] = i;
    else Itens << i;
}

// The position is not checked, so it must be a valid index of Itens. Positions held from before
// the call are out of date for the rows that followed.
void TDMImportacao::ExcluirItem(int posicao)
{
    Itens.removeAt(posicao);
    RenumerarItens();
}

// Ties a row, such as one made from a declaration, to a registered product and packaging, and
// replaces its description with the registered one. The position must be valid. The multiplier is
// only stored: quantity and value stay as they were unless fiscal carries those columns.
void TDMImportacao::AssociarProduto(int posicao, int produto, int embalagem, const Decimal &multiplicador, const TLinhaImp &fiscal)
{
    TLinhaImp &i = Itens[posicao];
    const QVariantList r = SelecionarValor(QStringLiteral("select prodes, proref, uvedes, uveun from pro join uve on uveprocod = procod "
                                                          "where procod = :0 and uvecod = :1"),
                                           {produto, embalagem})
                               .toList();
    i.insert(QStringLiteral("nfiprocod"), produto);
    i.insert(QStringLiteral("nfiuvecod"), embalagem);
    i.insert(QStringLiteral("prodes"), ValorTexto(r.value(0)));
    i.insert(QStringLiteral("proref"), ValorTexto(r.value(1)));
    // The packaging description goes under two keys: nfiuvedes is the item's own column, which the
    // grid shows, and uvedes is the joined one that Abrir reads.
    i.insert(QStringLiteral("nfiuvedes"), ValorTexto(r.value(2)));
    i.insert(QStringLiteral("uvedes"), ValorTexto(r.value(2)));
    i.insert(QStringLiteral("nfiuveun"), ValorTexto(r.value(3)));
    i.insert(QStringLiteral("nfiuvemult"), VDec(multiplicador));
    // Applied after the product's data, so a column present in both takes the value from fiscal.
    // The credit flags come later still and win over it.
    for (auto c = fiscal.cbegin(); c != fiscal.cend(); ++c) i.insert(c.key(), c.value());
    PreencherCreditos(i);
}

int TDMImportacao::PosicaoParcela(int numero) const
{
    for (int k = 0; k < Parcelas.size(); ++k)
        if (IntImp(Parcelas[k], QStringLiteral("cprpgcod")) == numero) return k;
    return -1;
}

// Changes the instalment with this number or adds one when it is not found. The number is only
// good for finding the row: the list is sorted again at the end, so the instalment may carry
// another number afterwards.
void TDMImportacao::GravarParcela(int numero, int cobranca, const Decimal &valor, const QDate &vencimento, const QDateTime &agora)
{
    const int pos = PosicaoParcela(numero);
    TLinhaImp p;
    if (pos >= 0) p = Parcelas[pos];
    else {
        p.insert(QStringLiteral("cprpgcprempparcod"), m_empresa);
        p.insert(QStringLiteral("cprpgcprcod"), 0);
        p.insert(QStringLiteral("cprpgsta"), QStringLiteral("E"));
        // The zero is a placeholder until RenumerarParcelas gives the number. With instalments due
        // on 10/01 and 10/03, a new one due on 10/02 becomes number 2 and the last one number 3.
        p.insert(QStringLiteral("cprpgcod"), 0);
    }
    p.insert(QStringLiteral("cprpgv"), VDec(valor));
    p.insert(QStringLiteral("cprpgdvenc"), vencimento);
    p.insert(QStringLiteral("cprpgdvenco"), vencimento);
    p.insert(QStringLiteral("cprpg_d_competencia"), vencimento);
    p.insert(QStringLiteral("cprpgtccod"), cobranca);
    p.insert(QStringLiteral("tcdes"), ValorTexto(SelecionarValor(QStringLiteral("select tcdes from tc where tccod = :0 "), cobranca)));
    p.insert(QStringLiteral("cprpgmoradiav"), VDec(Decimal()));
    p.insert(QStringLiteral("cprpgdescv"), VDec(Decimal()));
    p.insert(QStringLiteral("cprpg_d_lanc"), agora);
    if (pos >= 0) Parcelas[pos] = p;
    else Parcelas << p;
    RenumerarParcelas();
}

void TDMImportacao::ExcluirParcela(int posicao)
{
    Parcelas.removeAt(posicao);
    RenumerarParcelas();
}

// Numbers follow the due dates. The sort is stable, so instalments due on the same day keep their
// relative order and do not swap numbers at each change.
void TDMImportacao::RenumerarParcelas()
{
    std::stable_sort(Parcelas.begin(), Parcelas.end(), [](const TLinhaImp &a, const TLinhaImp &b) {
        return a.value(QStringLiteral("cprpgdvenc")).toDate() < b.value(QStringLiteral("cprpgdvenc")).toDate();
    });
    for (int k = 0; k < Parcelas.size(); ++k) Parcelas[k].insert(QStringLiteral("cprpgcod"), k + 1);
}

int TDMImportacao::PosicaoDespesa(int fornecedor, int numero, const QString &serie) const
{
    for (int k = 0; k < Despesas.size(); ++k) {
        const TLinhaImp &d = Despesas[k];
        // The series is trimmed on both sides, so a padded "1 " from the database matches a typed
        // "1". Supplier, number and series must all agree.
        if (IntImp(d, QStringLiteral("nfodforparcod")) == fornecedor && IntImp(d, QStringLiteral("nfodnum")) == numero &&
            TxtImp(d, QStringLiteral("nfodserie")).trimmed() == serie.trimmed())
            return k;
    }
    return -1;
}

// An expense with the same supplier, number and series is replaced whole, not merged as in
// GravarItem, so the caller must pass the complete row. The company is set here whatever the
// caller sent.
void TDMImportacao::GravarDespesa(const TLinhaImp &nota)
{
    TLinhaImp d = nota;
    d.insert(QStringLiteral("nfodnfempparcod"), m_empresa);
    const int pos = PosicaoDespesa(IntImp(d, QStringLiteral("nfodforparcod")), IntImp(d, QStringLiteral("nfodnum")), TxtImp(d, QStringLiteral("nfodserie")));
    if (pos >= 0) Despesas[pos] = d;
    else Despesas << d;
}

// Looks in the database, while PosicaoDespesa looks only in the list in memory. The import note is
// not part of the test, so an expense stored under any note of this company counts, the open one
// included.
bool TDMImportacao::DespesaJaLancada(int numero, const QString &serie, int fornecedor) const
{
    return ExisteRegistro(QStringLiteral("Select nfodnum from nfod where nfodnum=:0 and nfodserie=:1 and nfodforparcod=:2 and nfodnfempparcod=:3"),
                          {numero, serie.trimmed(), fornecedor, m_empresa});
}
