// The "Estoque" and "Tributação" tabs of the product window: the stock row of the company with
// its figures and costs (costs only for users who may see them), and the product's fiscal
// columns with the tax groups that apply to it.
#include "registers/products/window/FormPro.h"
#include "registers/products/window/GrupoUltimasEntradas.h"
#include "registers/products/window/LookupsProduto.h"

#include "framework/business/CustoProduto.h"
#include "framework/data/FormatoCampo.h"
#include "framework/search/CriadorLookup.h"
#include "framework/data/DataSet.h"
#include "framework/data/FonteDados.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/PaginaRolavel.h"
#include "framework/grid/ModeloDataSet.h"
#include "framework/input/CompCtrl.h"
#include "framework/session/Sessao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Tax groups of the product per regime and pair of states: the product's own rule wins over
// the rule of its NCM (the rule f_gt_produto applies for one company). The NCM is the one in
// the edit (:1), so a new product and an NCM chosen before the save show their groups.
const QString kSQLTributacaoProduto = QStringLiteral(
    "select x.reg as regtribcod, r.regtribdes, x.uforig, x.ufdest, gt.gtcfopcod, gt.gtcod, gt.gtdes, gt.gtaliqicms "
    "from (select tp.tribproregtribcod as reg, tp.tribprouforig as uforig, tp.tribproufdest as ufdest from tribpro tp "
    "      where tp.tribproprocod = :0 "
    "      union select t.tribregtribcod, t.tribuforig, t.tribufdest from trib t where t.tribncm = :1) x "
    "left join regtrib r on r.regtribcod = x.reg "
    "left join gt on gt.gtcod = coalesce("
    " (select tp.tribprogtcod from tribpro tp where tp.tribproprocod = :0 and tp.tribproregtribcod = x.reg and tp.tribprouforig = x.uforig "
    "   and tp.tribproufdest = x.ufdest and tp.tribprogtcod > 0 limit 1), "
    " (select t.tribgtcod from trib t where t.tribncm = :1 and t.tribregtribcod = x.reg "
    "   and t.tribuforig = x.uforig and t.tribufdest = x.ufdest and t.tribgtcod > 0 limit 1)) "
    "order by x.reg, x.uforig, x.ufdest");

} // namespace

// Builds the controls of the stock tab and loads no data. What other methods need later is left in
// members or in m_controles under the object name, so renaming a control here breaks each lookup
// by that name. PageControl must already exist, because the finished page is added to it at the
// end. The widgets belong to their Qt parents; the maps, lists and member pointers only refer to
// them.
void TFormPro::criarPaginaEstoque()
{
    auto *pagina = new QWidget;
    pagina->setObjectName(QStringLiteral("TabSheetEstoque"));
    auto *l = new QVBoxLayout(pagina);
    // Created without a parent: the row belongs to nobody until addLayout hands it to the page
    // layout below. The group boxes placed in it already have the page as parent.
    auto *linha1 = new QHBoxLayout;

    auto *estoque = new QGroupBox(QStringLiteral("Estoque"), pagina);
    auto *ge = new QGridLayout(estoque);
    const std::pair<const char *, const char *> figuras[] = {
        {"Físico", "EditEstqtde"},         {"Reservado (Ven)", "EditEstqtderes"},   {"Bloqueado (Entr)", "EditEstqtdebloq"},
        {"Pendente (Dev)", "EditEstqtdepend"}, {"DISPONÍVEL", "EditQtdeDisp"},      {"Divergência (Sep)", "EditEstqtdediverg"},
        {"Est. a Chegar", "EditEstqtdecompra"}};
    // One counter serves both loops, so the editable fields continue the grid where the read-only
    // figures stop. Two label and edit pairs fit in a row: the row is i / 2, the label goes in
    // column (i % 2) * 2 and the edit in the next one. The seven figures use 0 to 6, so "Est.
    // Mínimo" gets i = 7, which is row 3, columns 2 and 3, beside "Est. a Chegar".
    int i = 0;
    for (const auto &[rotulo, nome] : figuras) {
        QLineEdit *e = novoEdit(estoque, QString::fromLatin1(nome));
        // The figures are only displayed. They are made read-only and not put in m_somenteEdicao,
        // so switching to edit mode does not open them for typing.
        e->setReadOnly(true);
        ge->addWidget(new QLabel(QString::fromUtf8(rotulo), estoque), i / 2, (i % 2) * 2);
        ge->addWidget(e, i / 2, (i % 2) * 2 + 1);
        ++i;
    }
    const std::pair<const char *, const char *> editaveis[] = {
        {"Est. Mínimo", "DBEditEstMin"}, {"Pt. de Pedido", "DBEditPontoPed"}, {"Prazo de validade", "DBEditPrazoValidade"}};
    for (const auto &[rotulo, nome] : editaveis) {
        QLineEdit *e = novoEdit(estoque, QString::fromLatin1(nome), 12);
        // Unlike the figures above, these three are typed by the user, so they join the list of
        // controls enabled only while inserting or editing.
        m_somenteEdicao << e;
        TCompCtrl::Create(e)->SomenteValorDecimal();
        ge->addWidget(new QLabel(QString::fromUtf8(rotulo), estoque), i / 2, (i % 2) * 2);
        ge->addWidget(e, i / 2, (i % 2) * 2 + 1);
        ++i;
    }
    // The stretch factors in this row are 2, 1 and 1, so the stock group is given about half of
    // the width and the other two groups a quarter each.
    linha1->addWidget(estoque, 2);

    auto *disponivel = new QGroupBox(QStringLiteral("Disponível para"), pagina);
    auto *gd = new QVBoxLayout(disponivel);
    QCheckBox *foraLinha = novaMarcacao(disponivel, QStringLiteral("DBCheckBoxForaLinha"), QStringLiteral("Fora Linha"));
    foraLinha->setToolTip(QStringLiteral("Fora de linha é um produto que não será mais fabricado."));
    gd->addWidget(foraLinha);
    gd->addWidget(novaMarcacao(disponivel, QStringLiteral("DBCheckBoxForcaVendas"), QStringLiteral("Força de Vendas")));
    gd->addWidget(novaMarcacao(disponivel, QStringLiteral("DBCheckBoxVenda"), QStringLiteral("Venda")));
    gd->addWidget(novaMarcacao(disponivel, QStringLiteral("DBCheckBoxControleLote"), QStringLiteral("Usa controle de lote")));
    gd->addWidget(novaMarcacao(disponivel, QStringLiteral("DBCheckBoxBalanca"), QStringLiteral("Balança")));
    gd->addWidget(novaMarcacao(disponivel, QStringLiteral("DBCheckBoxDebCred"), QStringLiteral("Calcula Débito/Crédito")));
    // In spite of its object name this is a combo box, so code that gets it through controle() has
    // to cast it to QComboBox. The two-letter code travels as item data; the caption is only what
    // the user reads and can change without touching the code.
    auto *tipo = new QComboBox(disponivel);
    tipo->setObjectName(QStringLiteral("DBRadioGroupTipo"));
    tipo->addItem(QStringLiteral("Produto"), QStringLiteral("PR"));
    tipo->addItem(QStringLiteral("Cesta Básica"), QStringLiteral("CB"));
    tipo->addItem(QStringLiteral("Kit"), QStringLiteral("KT"));
    // The combo is created directly and not through one of the novo... helpers, so it is
    // registered by hand. Without this line controle() would return a null pointer for its name.
    m_controles.insert(tipo->objectName(), tipo);
    m_somenteEdicao << tipo;
    gd->addWidget(new QLabel(QStringLiteral("Tipo"), disponivel));
    gd->addWidget(tipo);
    linha1->addWidget(disponivel, 1);

    auto *custos = new QGroupBox(QStringLiteral("Custos"), pagina);
    custos->setObjectName(QStringLiteral("GroupBoxCustos"));
    auto *gc = new QGridLayout(custos);
    QLineEdit *real = novoEdit(custos, QStringLiteral("EditCustoReal"));
    real->setReadOnly(true);
    gc->addWidget(new QLabel(QStringLiteral("Real"), custos), 0, 0);
    gc->addWidget(real, 0, 1);
    // Kept in a member so that the group can be reached as a whole, with its caption and its edit,
    // after this method ends.
    GrupoCustos = custos;
    linha1->addWidget(custos, 1);
    l->addLayout(linha1);

    auto *endereco = new QGroupBox(QStringLiteral("Endereço"), pagina);
    auto *gn = new QHBoxLayout(endereco);
    gn->addWidget(new QLabel(QStringLiteral("Endereço resumido"), endereco));
    QLineEdit *resumido = novoEdit(endereco, QStringLiteral("DBEditEndResumido"), 40);
    m_somenteEdicao << resumido;
    TCompCtrl::Create(resumido)->MaiusculasSemAcento();
    gn->addWidget(resumido);
    const std::pair<const char *, const char *> partesEndereco[] = {
        {"Depósito", "DBEditDeposito"}, {"Rua", "DBEditRua"}, {"Prédio", "DBEditPredio"}, {"Apto", "DBEditApto"}, {"Nível", "DBEditNivel"}};
    // The address parts are separate digit-only edits of up to six characters, while the short
    // address above is a single text of up to 40, in capitals without accents.
    for (const auto &[rotulo, nome] : partesEndereco) {
        QLineEdit *e = novoEdit(endereco, QString::fromLatin1(nome), 6);
        m_somenteEdicao << e;
        TCompCtrl::Create(e)->SomenteNumeros();
        gn->addWidget(new QLabel(QString::fromUtf8(rotulo), endereco));
        gn->addWidget(e);
    }
    l->addWidget(endereco);

    auto *ultima = new QGroupBox(QStringLiteral("Última Entrada"), pagina);
    ultima->setObjectName(QStringLiteral("GroupBoxUltimaEntrada"));
    auto *gu = new QGridLayout(ultima);
    // This label is not in m_controles; it is reached through its member pointer. Its text is set
    // by abrirTributacao(), even though it sits on the stock tab, so a refresh of the cost goes
    // through that method.
    LabelCustoRealEntrada = new QLabel(ultima);
    LabelCustoRealEntrada->setObjectName(QStringLiteral("LabelCustoRealEntrada"));
    gu->addWidget(new QLabel(QStringLiteral("Custo Real - Entrada"), ultima), 0, 0);
    gu->addWidget(LabelCustoRealEntrada, 0, 1);
    auto *danfe = new QComboBox(ultima);
    danfe->setObjectName(QStringLiteral("DBRadioGroupUveNF"));
    danfe->addItem(QStringLiteral("Venda"), QStringLiteral("V"));
    danfe->addItem(QStringLiteral("Principal"), QStringLiteral("P"));
    // Same arrangement as the product type: a combo box with the code in the item data, registered
    // by hand and enabled only in edit mode.
    m_controles.insert(danfe->objectName(), danfe);
    m_somenteEdicao << danfe;
    gu->addWidget(new QLabel(QStringLiteral("Embalagem utilizada na impressão do DANFE"), ultima), 1, 0);
    gu->addWidget(danfe, 1, 1);
    GrupoUltimaEntrada = ultima;
    l->addWidget(ultima);
    GrupoUltimas = new TGrupoUltimasEntradas(pagina);
    // the effective ICMS credit of the benefit is the one figure of the last entry typed here
    for (const char *nome : {"EditPercCredICMSBenef", "EditVlCredICMSBenef"}) {
        // These edits are created by TGrupoUltimasEntradas, not here, and both names must exist in
        // it, since the pointer is used at once. Being typed figures, they need what the other
        // editable fields get: writing allowed, focus by Tab and click, a decimal filter, an entry
        // in m_controles and one in m_somenteEdicao.
        QLineEdit *e = GrupoUltimas->edit(QString::fromLatin1(nome));
        e->setReadOnly(false);
        e->setFocusPolicy(Qt::StrongFocus);
        TCompCtrl::Create(e)->SomenteValorDecimal();
        m_controles.insert(e->objectName(), e);
        m_somenteEdicao << e;
    }
    l->addWidget(GrupoUltimas);
    // Takes the spare height at the bottom, so the groups stay together at the top of the page.
    l->addStretch();
    PaginaEstoque = AdicionarPaginaRolavel(PageControl, pagina, QStringLiteral("Estoque"));
}

// Builds the fiscal fields and an empty tax group grid. The query is only created here;
// abrirTributacao() gives it parameters, opens it and binds the grid.
void TFormPro::criarPaginaTributacao()
{
    auto *pagina = new QWidget;
    pagina->setObjectName(QStringLiteral("TabSheetTributacao"));
    auto *l = new QVBoxLayout(pagina);
    auto *fiscal = new QGroupBox(QStringLiteral("Dados fiscais"), pagina);
    auto *g = new QGridLayout(fiscal);
    int linha = 0;
    // Places one code field as a grid row: caption, edit, list button, description. The button and
    // description are fetched by name, so novoCodigo() must have run first. That also holds when
    // it is called inside the argument list, because arguments are evaluated before the body runs.
    // The capture is by reference, so each call moves linha on for the code that follows.
    const auto codigo = [&](const char *rotulo, QLineEdit *e, const char *botao, const char *descricao) {
        g->addWidget(new QLabel(QString::fromUtf8(rotulo), fiscal), linha, 0);
        g->addWidget(e, linha, 1);
        g->addWidget(controle(QString::fromLatin1(botao)), linha, 2);
        g->addWidget(controle(QString::fromUtf8(descricao)), linha, 3);
        ++linha;
    };
    QLineEdit *ncm = novoCodigo(fiscal, "DBEditNCM", "bbNCM", "EditNCMDes", LookupsProduto::NCM());
    ncm->setMaxLength(10);
    codigo("NCM/SH", ncm, "bbNCM", "EditNCMDes");
    // editingFinished comes with Enter or when the field loses focus, so the query does not run at
    // each key. Qt does not emit it for setText(), so code that fills the NCM must call
    // abrirTributacao() itself to refresh the grid.
    connect(ncm, &QLineEdit::editingFinished, this, [this] { abrirTributacao(); });
    codigo("CST PIS/COFINS", novoCodigo(fiscal, "DBEditCstPisCofins", "bbCstPisCofins", "EditPisCofinsCstDes", LookupsProduto::CstPisCofins()),
           "bbCstPisCofins", "EditPisCofinsCstDes");
    codigo("CST IPI", novoCodigo(fiscal, "DBEditCstIpi", "bbCstIpi", "EditCstIpiDes", LookupsProduto::CstIpi()), "bbCstIpi", "EditCstIpiDes");
    const std::pair<const char *, const char *> textos[] = {
        {"Ex", "DBEditNCMEx"},           {"Nat.Receita", "DBEditNatReceita"},
        {"RENASEM", "DBEditRenasem"},    {"Classificação Fiscal", "DBEditClassifFiscal"}};
    for (const auto &[rotulo, nome] : textos) {
        QLineEdit *e = novoEdit(fiscal, QString::fromLatin1(nome), 20);
        m_somenteEdicao << e;
        TCompCtrl::Create(e)->MaiusculasSemAcento();
        g->addWidget(new QLabel(QString::fromUtf8(rotulo), fiscal), linha, 0);
        g->addWidget(e, linha, 1);
        ++linha;
    }
    // the genre: a two-digit code of the genero register
    QLineEdit *genero = novoCodigo(fiscal, "DBEditGenero", "bbGenero", "EditGeneroDes", LookupsProduto::Genero());
    genero->setMaxLength(2);
    codigo("Gênero", genero, "bbGenero", "EditGeneroDes");
    codigo("CEST", novoCodigo(fiscal, "DBEditCEST", "bbCEST", "EditCESTDes", LookupsProduto::CEST()), "bbCEST", "EditCESTDes");
    // fixed tax bases and rates keep four decimals
    const std::pair<const char *, const char *> valores[] = {
        {"Vl.Pauta.PIS", "DBEditPautaPIS"},   {"Vl.Pauta.COFINS", "DBEditPautaCOFINS"},
        {"Vl.Pauta.ICMS", "DBEditPautaICMS"}, {"Vl.Pauta.ST", "DBEditPautaST"},
        {"Vl.Pauta.ICMS Não Contrib", "DBEditPautaICMSNC"}, {"Alíquota IPI", "DBEditAliqIPI"}, {"Vl.Pauta IPI", "DBEditPautaIPI"}};
    for (const auto &[rotulo, nome] : valores) {
        QLineEdit *e = novoEdit(fiscal, QString::fromLatin1(nome), 15);
        m_somenteEdicao << e;
        TCompCtrl::Create(e)->SomenteValorDecimal();
        g->addWidget(new QLabel(QString::fromUtf8(rotulo), fiscal), linha, 0);
        g->addWidget(e, linha, 1);
        ++linha;
    }
    // Has to stay after the loop that creates this edit, as the lookup by name finds it only then.
    edit(QStringLiteral("DBEditAliqIPI"))->setToolTip(QStringLiteral("Coloque o percentual que a base de cálculo corresponderá do total"));
    // Both check boxes share one row, each over two columns, so linha moves on only after the
    // second. Counting from 0, the rows before it are 0 to 2 for the first codes, 3 to 6 for the
    // texts, 7 and 8 for genre and CEST and 9 to 15 for the values, which puts the boxes in row
    // 16.
    g->addWidget(novaMarcacao(fiscal, QStringLiteral("DBCheckBoxAprovCredICMS"), QStringLiteral("Aproveita Créd ICMS")), linha, 0, 1, 2);
    g->addWidget(novaMarcacao(fiscal, QStringLiteral("DBCheckBoxAprovCredIPI"), QStringLiteral("Aproveita Créd IPI")), linha, 2, 1, 2);
    ++linha;
    l->addWidget(fiscal);
    auto *grade = new QTableView(pagina);
    grade->setObjectName(QStringLiteral("DBGridTribE"));
    grade->setMinimumHeight(120);
    l->addWidget(new QLabel(QStringLiteral("ICMS"), pagina));
    l->addWidget(grade, 1);
    m_tributacao = std::make_unique<TDataSet>(kSQLTributacaoProduto);
    // The source holds a plain pointer to the dataset and does not keep it alive. In the class the
    // datasets are declared before the sources, so the source is destroyed first; keep that order.
    m_dsTributacao = std::make_unique<TFonteDados>(m_tributacao.get());
    m_controles.insert(grade->objectName(), grade);
    PaginaTributacao = AdicionarPaginaRolavel(PageControl, pagina, QStringLiteral("Tributação"));
}

// Reloads the tax groups for the current product and NCM, then the real cost of the last entry.
// The two parts have their own error handling, so a failure in the first does not stop the second.
void TFormPro::abrirTributacao()
{
    // The dataset is null until criarPaginaTributacao() has run. Leaving here also skips the cost
    // label below.
    if (!m_tributacao) return;
    try {
        m_tributacao->fechar();
        const QLineEdit *ncm = edit(QStringLiteral("DBEditNCM"));
        // The list order matches :0 and :1 in the query. A new product sends 0 as its code, so its
        // groups come through the NCM: product 150 with " 22030000 " typed gives 150 and
        // "22030000", a new one gives 0 and "22030000". If the edit is not found, the NCM of the
        // product being edited is used.
        m_tributacao->definirParametros(QVariantList{Edicao.produto.novo ? 0 : Edicao.produto.procod,
                                                     ncm ? ncm->text().trimmed() : Edicao.produto.proncm});
        m_tributacao->abrir();
        // The grid is bound once, after the first successful open. Later calls find a model
        // already set and only reopen the dataset; if the open fails, the next call tries the
        // binding again.
        auto *grade = qobject_cast<QTableView *>(controle(QStringLiteral("DBGridTribE")));
        if (grade && !grade->model())
            VincularGrade(grade, m_dsTributacao.get(),
                          {{"regtribcod", "Regime"}, {"regtribdes", "Descrição"}, {"uforig", "UF.Orig"}, {"ufdest", "UF.Dest"},
                           {"gtcfopcod", "CFOP"}, {"gtcod", "Grupo Trib."}, {"gtdes", "Descrição"}, {"gtaliqicms", "Alíq.ICMS"}});
    } catch (const std::exception &e) {
        // The error is shown and the method goes on to the cost. The dataset was closed before the
        // attempt, so the grid does not depend on rows of the previous product.
        TFormBase::MostrarExcecao(this, e);
    }
    // the real cost of the last entry, through the pricing module's cost policy
    if (LabelCustoRealEntrada && GrupoUltimaEntrada && GrupoUltimaEntrada->isVisibleTo(this)) {
        // isVisibleTo(this) asks whether the group would show once the window does, so it also
        // works before the window appears; a hidden parent in between counts as hidden. The cost
        // is worked out from Edicao.estoqueLeitura, not from the edits, and the mask asks for four
        // decimals.
        try {
            LabelCustoRealEntrada->setText(FormatarNumero(QStringLiteral("#,##0.0000"), CustoRealUltimaEntrada(Edicao.estoqueLeitura)));
        } catch (const std::exception &) {
            // A cost that cannot be worked out leaves the label blank without a message, so the
            // figure of an earlier product does not remain on screen.
            LabelCustoRealEntrada->clear();
        }
    }
}
