/*
 * Keeps an adjustment's header and its items in two datasets and ties them together by the
 * header's code. Scrolling the header or starting a new one reopens the items, unless ManterItens
 * holds them. Storing an item runs its checks through antesGravar, and storing the header first
 * stores an item still in edit, so both ways pass the same rules. The calculated columns are
 * filled row by row from the product, its packaging and the company's stock.
 */
#include "stock/adjustments/DMAjusteEst.h"

#include "framework/core/Excecao.h"
#include "framework/data/CamposObrigatorios.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"
#include "stock/adjustments/AjusteEstoque.h"

namespace {
const QStringList kColunasAjusteEst = {QStringLiteral("ajusteestcod"),        QStringLiteral("ajusteestmotivo"),
                                       QStringLiteral("ajusteestempparcod"),  QStringLiteral("ajusteestcadusuparcod"),
                                       QStringLiteral("ajusteestcadhorario"), QStringLiteral("ajusteestesp"),
                                       QStringLiteral("ajusteestacao")};
// One list serves both the select and the update of the items, so a column added here is read and
// written alike. The calculated columns stay out of it, as they are no columns of ajusteesti.
const QStringList kColunasAjusteEstI = {
    QStringLiteral("ajusteestiajusteestcod"), QStringLiteral("ajusteestiprocod"),    QStringLiteral("ajusteestiuvecod"),
    QStringLiteral("ajusteestiuvedes"),       QStringLiteral("ajusteestiuveun"),     QStringLiteral("ajusteestiuvemult"),
    QStringLiteral("ajusteestinatureza"),     QStringLiteral("ajusteestiqtde"),      QStringLiteral("ajusteesticadusuparcod"),
    QStringLiteral("ajusteesticadhorario"),   QStringLiteral("ajusteestiacao")};
} // namespace

TDMAjusteEst::TDMAjusteEst(QObject *dono)
    : TDataModuleCadastro(dono, QStringLiteral("ajusteest"), {QStringLiteral("ajusteestcod"), QStringLiteral("ajusteestempparcod")},
                          kColunasAjusteEst)
{
    Q.nome = QStringLiteral("QAjusteEst");
    NomeSequencia = QStringLiteral("ajusteest_ajusteestcod_seq");
    CampoFocoNovoRegistro = QStringLiteral("ajusteestmotivo");
    Q.definirCampo(QStringLiteral("ajusteestcod")).definirRotulo(QStringLiteral("Código"));
    Q.definirCampo(QStringLiteral("ajusteestmotivo")).definirRotulo(QStringLiteral("Motivo")).definirTamanho(254).definirObrigatorio(true);
    Q.definirCampo(QStringLiteral("ajusteestesp")).definirRotulo(QStringLiteral("Espécie")).definirTamanho(2).definirObrigatorio(true);
    Q.definirCampo(QStringLiteral("ajusteestempparcod")).definirRotulo(QStringLiteral("Empresa"));

    QAjusteEstI.nome = QStringLiteral("QAjusteEstI");
    QAjusteEstI.definirSQL(QStringLiteral("select ") + kColunasAjusteEstI.join(QStringLiteral(", "))
                           + QStringLiteral(" from ajusteesti where ajusteestiajusteestcod = :0 order by ajusteestiprocod"));
    // An item is identified by adjustment and product, so a product can stand only once in an
    // adjustment, whatever its packaging.
    QAjusteEstI.atualizacao() = AtualizacaoTabela(QStringLiteral("ajusteesti"),
                                                  {QStringLiteral("ajusteestiajusteestcod"), QStringLiteral("ajusteestiprocod")},
                                                  kColunasAjusteEstI);
    DsAjusteEstI.definirAutoEdicao(false);
    // The names are plain ASCII while the labels carry accents, hence the different conversions.
    auto campo = [this](const char *nome, const char *rotulo) -> TCampo & {
        return QAjusteEstI.definirCampo(QString::fromLatin1(nome)).definirRotulo(QString::fromUtf8(rotulo));
    };
    campo("ajusteestiprocod", "Código").definirObrigatorio(true);
    campo("ajusteestiuvecod", "Embalagem").definirObrigatorio(true);
    campo("ajusteestiuvedes", "Embalagem").definirTamanho(60).definirObrigatorio(true);
    campo("ajusteestiuveun", "Un.").definirTamanho(10).definirObrigatorio(true);
    campo("ajusteestiuvemult", "Mult.").definirObrigatorio(true);
    campo("ajusteestinatureza", "Natureza").definirTamanho(1).definirObrigatorio(true);
    campo("ajusteestiqtde", "Quantidade").definirObrigatorio(true).definirFormatoExibicao(QStringLiteral("#,##0.00"));
    QAjusteEstI.adicionarCampoCalculado(QStringLiteral("prodes"), TipoCampo::Texto, 254).definirRotulo(QStringLiteral("Descrição"));
    QAjusteEstI.adicionarCampoCalculado(QStringLiteral("proref"), TipoCampo::Texto, 254).definirRotulo(QStringLiteral("Referência"));
    QAjusteEstI.adicionarCampoCalculado(QStringLiteral("uvecodbar"), TipoCampo::Texto, 254).definirRotulo(QStringLiteral("Cód. Barras"));
    QAjusteEstI.adicionarCampoCalculado(QStringLiteral("qtdeest"), TipoCampo::Decimal)
        .definirRotulo(QStringLiteral("Qtde. Est."))
        .definirFormatoExibicao(QStringLiteral("#,##0.00"));
    QAjusteEstI.adicionarCampoCalculado(QStringLiteral("qtdeestdisp"), TipoCampo::Decimal)
        .definirRotulo(QStringLiteral("Qtde. Est. Disp."))
        .definirFormatoExibicao(QStringLiteral("#,##0.00"));
    QAjusteEstI.aoCalcularCampos = [this](TDataSet &ds) { calcularItem(ds); };
    QAjusteEstI.antesGravar = [this](TDataSet &ds) { validarItem(ds); };
    // Opened at once for code 0, before any header is read, so that the dataset is already active
    // when the window binds its grid and panel to it.
    QAjusteEstI.definirParametro(0, 0);
    QAjusteEstI.abrir();
}

int TDMAjusteEst::EmpresaAjuste() const
{
    // A header without a company yet, or no header row at all, falls back to the logged company,
    // so stock reads have a company to work with.
    const int empresa = Q.ativo() && !Q.vazio() ? Q.campo(QStringLiteral("ajusteestempparcod")).inteiro() : 0;
    return empresa > 0 ? empresa : EmpresaAtual;
}

void TDMAjusteEst::AbrirItens()
{
    // A header being inserted counts as code 0 whatever its field holds, which gives an empty item
    // list to type into.
    const int codigo = Q.ativo() && !Q.vazio() && Q.estado() != EstadoDataSet::Insercao ? Q.campo(QStringLiteral("ajusteestcod")).inteiro() : 0;
    // The dataset is closed before the parameter changes, so the rows of the previous header are
    // gone before those of the new code are read.
    QAjusteEstI.fechar();
    QAjusteEstI.definirParametro(0, codigo);
    QAjusteEstI.abrir();
}

void TDMAjusteEst::QNewRecord(TDataSet &ds)
{
    TDataModuleCadastro::QNewRecord(ds);
    ds.campo(QStringLiteral("ajusteestempparcod")).definirValor(EmpresaAtual);
    // Reopening would throw away the rows typed, so a save that goes through a new header record
    // must have set ManterItens before.
    if (!ManterItens) AbrirItens();
}

void TDMAjusteEst::QBeforePost(TDataSet &ds)
{
    // An item still in edit is stored first: it passes validarItem, which may throw and so stop
    // the header too, and only then does it count in the empty test below.
    if (QAjusteEstI.editando()) QAjusteEstI.gravar();
    if (QAjusteEstI.vazio()) throw Excecao(kMensagemAjusteSemItens);
    ds.campo(QStringLiteral("ajusteestempparcod")).definirValor(EmpresaAtual);
    // The time is the server's and not the workstation's, and company and user are stamped again
    // at every save, so values set earlier do not survive.
    ds.campo(QStringLiteral("ajusteestcadhorario")).definirValor(DataHoraServidor());
    ds.campo(QStringLiteral("ajusteestcadusuparcod")).definirValor(CodigoOuNulo(ParceiroUsuarioLogado));
    // The inherited step runs last, on a header whose fields are already filled.
    TDataModuleCadastro::QBeforePost(ds);
}

void TDMAjusteEst::QAfterScroll(TDataSet &ds)
{
    TDataModuleCadastro::QAfterScroll(ds);
    if (!ManterItens) AbrirItens();
}

void TDMAjusteEst::calcularItem(TDataSet &ds)
{
    const int produto = ds.campo(QStringLiteral("ajusteestiprocod")).inteiro();
    if (produto <= 0) return;
    // The company stands in the join condition and not in the where clause: a product with no
    // stock row in this company still gives a row, with zeros. The barcode is read by a subselect,
    // so a missing packaging leaves only that column null.
    const QVariantList v = SelecionarValor(
        QStringLiteral("select prodes, proref, (select uvecodbar from uve where uveprocod = procod and uvecod = :0), "
                       "coalesce(estqtde, 0), coalesce(estqtde - estqtderes - estqtdebloq - estqtdepend, 0) "
                       "from pro left join est on estprocod = procod and estempparcod = :1 where procod = :2"),
        QVariantList{ds.campo(QStringLiteral("ajusteestiuvecod")).inteiro(), EmpresaAjuste(), produto}).toList();
    if (v.size() != 5) return;
    Decimal mult = ds.campo(QStringLiteral("ajusteestiuvemult")).decimal();
    if (mult.ehZero()) mult = 1;
    ds.campo(QStringLiteral("prodes")).definirValor(v[0]);
    ds.campo(QStringLiteral("proref")).definirValor(v[1]);
    ds.campo(QStringLiteral("uvecodbar")).definirValor(v[2]);
    // Stock is kept in base units and shown in packagings: 120 in stock with multiplier 12 shows
    // 10, and 90 available shows 7.5. The multiplier was turned from 0 into 1 above, so the
    // division holds.
    ds.campo(QStringLiteral("qtdeest")).definirValor(QVariant::fromValue(ValorDecimal(v[3]) / mult));
    ds.campo(QStringLiteral("qtdeestdisp")).definirValor(QVariant::fromValue(ValorDecimal(v[4]) / mult));
}

void TDMAjusteEst::validarItem(TDataSet &ds)
{
    // The required fields come first, because the checks below read product, multiplier and nature
    // and would otherwise work on empty values.
    ValidarCamposObrigatorios(&DsAjusteEstI);
    TCampo &qtde = ds.campo(QStringLiteral("ajusteestiqtde"));
    VerificarQuantidadeAjuste(&qtde, qtde.decimal());
    // Reads the stock without the row lock (travar stays false), so typing items holds no other
    // user up. The errors carry the quantity field, since both checks are given it.
    VerificarDisponibilidadeAjuste(&qtde, LerSaldoAjuste(EmpresaAjuste(), ds.campo(QStringLiteral("ajusteestiprocod")).inteiro()),
                                   ds.campo(QStringLiteral("ajusteestiuvemult")).decimal(),
                                   ds.campo(QStringLiteral("ajusteestinatureza")).texto(), qtde.decimal());
}
