/*
 * Builds and runs the dialog that adds one item to a purchase order and reworks its costs as
 * values are edited. PreencherDaSugestao or PreencherDoItem loads the fields, Produto and Item;
 * showEvent then recomputes from what they loaded. Item holds the figures of the calculation: a
 * finished edit passes its value to Item, and MostrarValores rewrites the cost fields, the
 * comparison and the price simulation from Item and Produto. Incluir checks the result, hands a
 * copy of Item to the data module, then clears and closes the dialog.
 */
#include "purchasing/orders/FormPedCompraIncluiPCI.h"

#include "framework/core/Excecao.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Ajuda.h"
#include "framework/forms/CaberNaTela.h"
#include "framework/forms/FormBase.h"
#include "framework/forms/Mensagem.h"
#include "framework/input/TratamentoTeclas.h"
#include "framework/session/Sessao.h"
#include "framework/text/TextoParaValor.h"
#include "purchasing/orders/DMPC.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QScrollArea>
#include <QHideEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

// The caller picks the decimal places: 4 for unit values, mostly 2 for package values and
// percentages, 0 for quantities. The text is for display and Item keeps its own precision.
QString FormatoPCI(const Decimal &d, int casas) { return d.paraTextoBR(casas); }
Decimal ValorPCI(const QLineEdit *e) { return TextoParaValor(e->text()); }

// Fields are read-only unless the caller passes false, which is done for the prices, the component
// rows and the quantities. The Qt parent owns the edit, so nothing here deletes it.
QLineEdit *CampoPCI(QWidget *pai, const char *nome, bool somenteLeitura = true)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setReadOnly(somenteLeitura);
    return e;
}

// digits and comma only (Backspace and Enter pass)
void SomenteValorPCI(QLineEdit *e)
{
    // The edit owns the validator. It filters typing only: setText from the code is not held back
    // by it. No minus sign can be typed, which is why discounts and credits are entered as
    // positive numbers under a "-" label.
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9,]*")), e));
}

// Ties a cost component to the label of its row and to the suffix from which the object names of
// its three edits are made.
struct TTituloLinhaPCI {
    TComponenteCusto componente;
    const char *titulo, *nome;
};
// The order here is the order of the rows on screen and of Linhas. MarcarCreditoICMS reaches the
// CredICMS row by its position, index 6, so moving or inserting an entry before it means changing
// that index too.
const TTituloLinhaPCI kLinhasPCI[kQtdeComponentesCusto] = {
    {TComponenteCusto::ST, "+Substituição", "ST"},        {TComponenteCusto::Frete, "+Frete", "Frete"},
    {TComponenteCusto::IPI, "+IPI", "IPI"},               {TComponenteCusto::OutrasDesp, "+Outras Desp.", "OutrasDesp"},
    {TComponenteCusto::DespForn, "+Desp. Forn.", "DespForn"}, {TComponenteCusto::Desconto, "-Desconto", "Desconto"},
    {TComponenteCusto::CredICMS, "-Cred ICMS", "CredICMS"}, {TComponenteCusto::CredPisCofins, "-Cred Pis/Cofins", "CredPisCofins"},
};

} // namespace

// Creates the widgets first, then sizes the window, then connects the buttons, prices, quantity
// and credit box. The dialog keeps dm without deleting it, and dm may be null: the methods that
// use it test for that.
TFormPedCompraIncluiPCI::TFormPedCompraIncluiPCI(TDMPC *dm, QWidget *pai) : QDialog(pai), m_dm(dm)
{
    setObjectName(QStringLiteral("FormPedCompraIncluiPCI"));
    setWindowTitle(QStringLiteral("Incluir Item no Pedido [v19.02.21.01]"));
    // its own taskbar button
    setWindowFlag(Qt::Window, true);
    // the fields scroll inside the dialog; the buttons stay in sight below them
    auto *externo = new QVBoxLayout(this);
    auto *rolagem = new QScrollArea(this);
    rolagem->setObjectName(QStringLiteral("RolagemPCI"));
    rolagem->setWidgetResizable(true);
    rolagem->setFrameShape(QFrame::NoFrame);
    auto *conteudo = new QWidget(rolagem);
    auto *v = new QVBoxLayout(conteudo);

    auto *gProduto = new QGroupBox(QStringLiteral("Produto"), this);
    auto *gp = new QGridLayout(gProduto);
    EditProCod = CampoPCI(gProduto, "EditProCod");
    EditProDes = CampoPCI(gProduto, "EditProDes");
    EditUveCod = CampoPCI(gProduto, "EditUveCod");
    // Stays hidden but still carries the package code, which Incluir reads back from its text.
    EditUveCod->hide();
    EditUveDes = CampoPCI(gProduto, "EditUveDes");
    EditCodForn = CampoPCI(gProduto, "EditCodForn");
    EditAliq = CampoPCI(gProduto, "EditAliq");
    EditCST = CampoPCI(gProduto, "EditCST");
    EditUn = CampoPCI(gProduto, "EditUn");
    EditReducao = CampoPCI(gProduto, "EditReducao");
    EditMult = CampoPCI(gProduto, "EditMult");
    EditNCM = CampoPCI(gProduto, "EditNCM");
    EditTributacao = CampoPCI(gProduto, "EditTributacao");
    const QList<QPair<const char *, QLineEdit *>> produto{
        {"Código", EditProCod}, {"Descrição", EditProDes}, {"Embalagem", EditUveDes}, {"Código do Fornecedor", EditCodForn},
        {"Alíq.", EditAliq},    {"CST", EditCST},          {"UN", EditUn},          {"(%) Redução", EditReducao},
        {"Mult", EditMult},     {"NCM", EditNCM},          {"Tributação", EditTributacao}};
    // Four fields to a row, each label directly above its edit, so a field takes two grid rows.
    // For k = 5 the label goes to row 2, column 1 and the edit to row 3, column 1.
    for (int k = 0; k < produto.size(); ++k) {
        gp->addWidget(new QLabel(QString::fromUtf8(produto[k].first), gProduto), (k / 4) * 2, k % 4);
        gp->addWidget(produto[k].second, (k / 4) * 2 + 1, k % 4);
    }
    auto *gUltima = new QGroupBox(QStringLiteral("Última Entrada"), gProduto);
    auto *gu = new QGridLayout(gUltima);
    EditDtUltEntr = CampoPCI(gUltima, "EditDtUltEntr");
    EditQtUltEntr = CampoPCI(gUltima, "EditQtUltEntr");
    EditVlUltEntr = CampoPCI(gUltima, "EditVlUltEntr");
    EditCustoUltEntr = CampoPCI(gUltima, "EditCustoUltEntr");
    const QList<QPair<const char *, QLineEdit *>> ultima{
        {"Data", EditDtUltEntr}, {"Qtde", EditQtUltEntr}, {"Valor", EditVlUltEntr}, {"Custo de Compra", EditCustoUltEntr}};
    for (int k = 0; k < ultima.size(); ++k) {
        gu->addWidget(new QLabel(QString::fromUtf8(ultima[k].first), gUltima), 0, k);
        gu->addWidget(ultima[k].second, 1, k);
    }
    // Row 6 is the first free one: the last of the 11 fields, k = 10, has its label in row 4 and
    // its edit in row 5. A twelfth field still fits, a thirteenth would collide with this box.
    gp->addWidget(gUltima, 6, 0, 1, 4);
    v->addWidget(gProduto);

    auto *meio = new QHBoxLayout;
    auto *gCustos = new QGroupBox(QStringLiteral("Custos"), this);
    auto *gc = new QGridLayout(gCustos);
    gc->addWidget(new QLabel(QStringLiteral("(%)"), gCustos), 0, 1);
    gc->addWidget(new QLabel(QStringLiteral("R$ (Embal.)"), gCustos), 0, 2);
    gc->addWidget(new QLabel(QStringLiteral("R$ (Fornec)"), gCustos), 0, 3);
    gc->addWidget(new QLabel(QStringLiteral("Valor Compra"), gCustos), 1, 0);
    EditVlUnitario = CampoPCI(gCustos, "EditVlUnitario", false);
    EditVlEmbalagem = CampoPCI(gCustos, "EditVlEmbalagem", false);
    SomenteValorPCI(EditVlUnitario);
    SomenteValorPCI(EditVlEmbalagem);
    gc->addWidget(EditVlUnitario, 1, 2);
    gc->addWidget(EditVlEmbalagem, 1, 3);
    for (int k = 0; k < kQtdeComponentesCusto; ++k) {
        // A reference to the member array element, not a copy. The lambdas below capture it, which
        // holds because Linhas lives as long as the dialog that owns the edits.
        TPercValorEdits &l = Linhas[k];
        l.componente = kLinhasPCI[k].componente;
        const QString n = QString::fromLatin1(kLinhasPCI[k].nome);
        l.percentual = CampoPCI(gCustos, "", false);
        l.percentual->setObjectName(QStringLiteral("EditPerc") + n);
        l.valorUnitario = CampoPCI(gCustos, "", false);
        l.valorUnitario->setObjectName(QStringLiteral("EditVlUn") + n);
        l.valorEmbalagem = CampoPCI(gCustos, "", false);
        l.valorEmbalagem->setObjectName(QStringLiteral("EditVl") + n);
        // Row 0 has the column headings and row 1 the purchase value, so component k sits in row k
        // + 2; CredICMS, k = 6, lands in row 8.
        gc->addWidget(new QLabel(QString::fromUtf8(kLinhasPCI[k].titulo), gCustos), k + 2, 0);
        gc->addWidget(l.percentual, k + 2, 1);
        gc->addWidget(l.valorUnitario, k + 2, 2);
        gc->addWidget(l.valorEmbalagem, k + 2, 3);
        for (QLineEdit *e : {l.percentual, l.valorUnitario, l.valorEmbalagem}) {
            SomenteValorPCI(e);
            // textEdited fires for typing only, not for setText, so the refresh done by
            // MostrarValores does not mark the row as changed.
            connect(e, &QLineEdit::textEdited, this, [&l] { l.alterado = true; });
            e->installEventFilter(this);
            connect(e, &QLineEdit::editingFinished, this, [this, &l, e] { SairLinha(l, e); });
        }
    }
    CheckCredICMS = new QCheckBox(QStringLiteral("Aproveita Crédito ICMS"), gCustos);
    CheckCredICMS->setObjectName(QStringLiteral("CheckCredICMS"));
    // Set before the toggled signal is connected at the end of the constructor, so no calculation
    // runs while the dialog is still being built.
    CheckCredICMS->setChecked(true);
    gc->addWidget(CheckCredICMS, kQtdeComponentesCusto + 2, 0, 1, 4);
    EditCustoCompraUn = CampoPCI(gCustos, "EditCustoCompraUn");
    EditCustoCompraEmb = CampoPCI(gCustos, "EditCustoCompraEmb");
    EditCustoContabilUn = CampoPCI(gCustos, "EditCustoContabilUn");
    EditCustoContabilEmb = CampoPCI(gCustos, "EditCustoContabilEmb");
    gc->addWidget(new QLabel(QStringLiteral("Custo Compra"), gCustos), kQtdeComponentesCusto + 3, 0);
    gc->addWidget(EditCustoCompraUn, kQtdeComponentesCusto + 3, 2);
    gc->addWidget(EditCustoCompraEmb, kQtdeComponentesCusto + 3, 3);
    gc->addWidget(new QLabel(QStringLiteral("Custo Contabil"), gCustos), kQtdeComponentesCusto + 4, 0);
    gc->addWidget(EditCustoContabilUn, kQtdeComponentesCusto + 4, 2);
    gc->addWidget(EditCustoContabilEmb, kQtdeComponentesCusto + 4, 3);
    meio->addWidget(gCustos);

    auto *direita = new QVBoxLayout;
    // Takes the address of each member pointer because the edits do not exist yet: it creates them
    // and stores them through that address. Placement follows the product box, with the number of
    // columns as a parameter; with 4 columns "Livro", k = 12, gets its label in row 6 and its edit
    // in row 7.
    auto grade = [this, direita](const QString &titulo, const QList<QPair<const char *, QLineEdit **>> &campos, int colunas) {
        auto *g = new QGroupBox(titulo, this);
        auto *l = new QGridLayout(g);
        for (int k = 0; k < campos.size(); ++k) {
            *campos[k].second = CampoPCI(g, "");
            l->addWidget(new QLabel(QString::fromUtf8(campos[k].first), g), (k / colunas) * 2, k % colunas);
            l->addWidget(*campos[k].second, (k / colunas) * 2 + 1, k % colunas);
        }
        direita->addWidget(g);
    };
    grade(QStringLiteral("Simulação"),
          {{"PMZ Compra", &EditPMZCompra}, {"PMZ Atual", &EditPMZAtual}, {"(%) Dif.", &EditPMZDif}, {"STP", &EditSTP},
           {"Marg. Compra", &EditMargCompra}, {"Marg. Atual", &EditMargAtual}, {"(%) Dif.", &EditMargDif}, {"Marg. Ideal", &EditMargIdeal},
           {"Preço Compra", &EditPrecoCompra}, {"Preço Atual", &EditPrecoAtual}, {"(%) Dif.", &EditPrecoDif}, {"Preço Ideal", &EditPrecoIdeal},
           {"Livro", &EditLivro}},
          4);
    grade(QStringLiteral("Comparativo"),
          {{"Custo Compra", &EditCompCustoCompra}, {"Custo Atual", &EditCompCustoAtual}, {"(%) Dif.", &EditCompCustoDif},
           {"Custo Contábil", &EditCompContabil}, {"Custo Atual", &EditCompContabilAtual}, {"(%) Dif.", &EditCompContabilDif}},
          3);
    grade(QStringLiteral("Estoque"), {{"Físico", &EditFisico}, {"Dias", &EditDias}, {"Ideal", &EditIdeal}, {"Sugestao", &EditSugestao}}, 4);
    // The edits made by grade have an empty object name, so they get their names here, once the
    // pointers are filled in.
    for (auto [e, n] : std::initializer_list<std::pair<QLineEdit *, const char *>>{
             {EditPMZCompra, "EditPMZCompra"}, {EditPMZAtual, "EditPMZAtual"}, {EditPMZDif, "EditPMZDif"}, {EditSTP, "EditSTP"},
             {EditMargCompra, "EditMargCompra"}, {EditMargAtual, "EditMargAtual"}, {EditMargDif, "EditMargDif"},
             {EditMargIdeal, "EditMargIdeal"}, {EditPrecoCompra, "EditPrecoCompra"}, {EditPrecoAtual, "EditPrecoAtual"},
             {EditPrecoDif, "EditPrecoDif"}, {EditPrecoIdeal, "EditPrecoIdeal"}, {EditLivro, "EditLivro"},
             {EditCompCustoCompra, "EditCompCustoCompra"}, {EditCompCustoAtual, "EditCompCustoAtual"},
             {EditCompCustoDif, "EditCompCustoDif"}, {EditCompContabil, "EditCompContabil"},
             {EditCompContabilAtual, "EditCompContabilAtual"}, {EditCompContabilDif, "EditCompContabilDif"},
             {EditFisico, "EditFisico"}, {EditDias, "EditDias"}, {EditIdeal, "EditIdeal"}, {EditSugestao, "EditSugestao"}})
        e->setObjectName(QString::fromLatin1(n));
    auto *gQtde = new QGroupBox(this);
    auto *gq = new QGridLayout(gQtde);
    EditQtde = CampoPCI(gQtde, "EditQtde", false);
    EditQtdeUnit = CampoPCI(gQtde, "EditQtdeUnit", false);
    SomenteValorPCI(EditQtde);
    SomenteValorPCI(EditQtdeUnit);
    gq->addWidget(new QLabel(QStringLiteral("Quantidade"), gQtde), 0, 0);
    gq->addWidget(new QLabel(QStringLiteral("Qtde. Unit."), gQtde), 0, 1);
    gq->addWidget(EditQtde, 1, 0);
    gq->addWidget(EditQtdeUnit, 1, 1);
    direita->addWidget(gQtde);
    meio->addLayout(direita);
    v->addLayout(meio);

    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    bbIncluirItem = new QPushButton(QStringLiteral("&Incluir"), this);
    bbIncluirItem->setObjectName(QStringLiteral("bbIncluirItem"));
    bbCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    bbCancelar->setObjectName(QStringLiteral("bbCancelar"));
    // With auto-default off, a focused button does not handle Enter itself; the key goes on to
    // keyPressEvent, which treats it as in the other windows.
    bbIncluirItem->setAutoDefault(false);
    bbCancelar->setAutoDefault(false);
    botoes->addWidget(bbIncluirItem);
    botoes->addWidget(bbCancelar);
    rolagem->setWidget(conteudo);
    externo->addWidget(rolagem, 1);
    externo->addLayout(botoes);
    // Must come after the buttons and the content are in place, since the size is computed from
    // their size hints.
    ajustarATela(conteudo);

    connect(bbIncluirItem, &QPushButton::clicked, this, [this] { Incluir(); });
    connect(bbCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(EditVlUnitario, &QLineEdit::editingFinished, this, [this] { SairValorUnitario(); });
    connect(EditVlEmbalagem, &QLineEdit::editingFinished, this, [this] { SairValorEmbalagem(); });
    // Two steps for the quantity: each keystroke updates only the unit quantity, while the costs
    // are recalculated once, when the field is left or Enter is pressed.
    connect(EditQtde, &QLineEdit::textEdited, this, [this] { QuantidadeDigitada(); });
    connect(EditQtde, &QLineEdit::editingFinished, this, [this] {
        lerQuantidade();
        Item.Recalcular();
        MostrarValores();
    });
    connect(CheckCredICMS, &QCheckBox::toggled, this, [this](bool m) { MarcarCreditoICMS(m); });
}

// Clears the shared pointer only if it refers to this instance, so destroying another dialog of
// this class leaves it as it was.
TFormPedCompraIncluiPCI::~TFormPedCompraIncluiPCI()
{
    if (FormPedCompraIncluiPCI == this) FormPedCompraIncluiPCI = nullptr;
}

// Returns the dialog to an empty item. Since MarcarCreditoICMS ends in MostrarValores, the cost
// fields are not left blank but show the values of a fresh Item.
void TFormPedCompraIncluiPCI::LimparCampos()
{
    for (QLineEdit *e : findChildren<QLineEdit *>()) e->clear();
    Item = TItemPedidoCompra();
    Produto = TDadosProdutoCompra();
    m_produto = 0;
    m_ultimaQtde.clear();
    // setChecked emits toggled only when the state changes, so the handler is blocked here and
    // called by hand at the end. That way it runs exactly once, whatever the box showed before.
    const QSignalBlocker b(CheckCredICMS);
    CheckCredICMS->setChecked(true);
    for (TPercValorEdits &l : Linhas) l.alterado = false;
    MarcarCreditoICMS(true);
}

// Fills the last entry and the stock of the product in the current company. Item must already hold
// its multiplier, because the figures are converted with it. With no row found, the fields keep
// what they had.
void TFormPedCompraIncluiPCI::carregarEstoque(int produto)
{
    auto c = AbrirConsulta(QStringLiteral("select est_dtultentr, est_qtultentr, est_vlultentr, est_custocompra, est_qtdisp, est_duracaodisp "
                                          "from sd.vw_est where est_emp_cod = :0 and est_pro_cod = :1"),
                           {EmpresaAtual, produto});
    if (c->vazia()) return;
    // The view gives these figures per unit and the dialog shows them per package: quantities are
    // divided, values multiplied. With a multiplier of 12, 240 units at 1.50 appear as 20 packages
    // at 18,00. Stock and days are shown unconverted.
    const Decimal mult = Item.multiplicadorEfetivo();
    EditDtUltEntr->setText(c->data(QStringLiteral("est_dtultentr")).toString(QStringLiteral("dd/MM/yyyy")));
    EditQtUltEntr->setText(FormatoPCI((c->decimal(QStringLiteral("est_qtultentr")) / mult), 0));
    EditVlUltEntr->setText(FormatoPCI(c->decimal(QStringLiteral("est_vlultentr")) * mult, 2));
    EditCustoUltEntr->setText(FormatoPCI(c->decimal(QStringLiteral("est_custocompra")) * mult, 2));
    EditFisico->setText(FormatoPCI(c->decimal(QStringLiteral("est_qtdisp")), 2));
    EditDias->setText(FormatoPCI(c->decimal(QStringLiteral("est_duracaodisp")), 2));
}

// Loads the product and fills the "current" side of the simulation from its present real cost;
// MostrarValores fills the side that depends on the new purchase. It also sets m_produto, which
// CarregarCreditoPisCofins needs.
void TFormPedCompraIncluiPCI::CarregarDadosProduto(int produto)
{
    m_produto = produto;
    // The :: picks the free function; without it the name would mean this very method.
    Produto = ::CarregarDadosProduto(produto);
    EditNCM->setText(Produto.ncm);
    EditTributacao->setText(Produto.tributacao);
    EditAliq->setText(FormatoPCI(Produto.aliquota, 2));
    EditCST->setText(Produto.cst);
    EditReducao->setText(FormatoPCI(Produto.reducao, 2));
    EditLivro->setText(Produto.livro);
    const TEntradaPoliticaPreco &e = Produto.politica;
    const TSimulacaoPreco atual = SimularPreco(e, Produto.custoReal);
    EditPMZAtual->setText(FormatoPCI(atual.pmz, 2));
    EditSTP->setText(FormatoPCI(PercentualSTPCompra(e), 2));
    EditMargAtual->setText(FormatoPCI(atual.margem, 2));
    EditMargIdeal->setText(FormatoPCI(e.MargemIdeal, 2));
    EditPrecoAtual->setText(FormatoPCI(e.PrecoAtual, 2));
    EditPrecoIdeal->setText(FormatoPCI(atual.precoIdeal, 2));
}

// Uses m_produto, so CarregarDadosProduto has to run first. It changes Item only; the caller must
// refresh the screen.
void TFormPedCompraIncluiPCI::CarregarCreditoPisCofins(int operacao)
{
    Item.DefinirPercentual(TComponenteCusto::CredPisCofins, ::CarregarCreditoPisCofins(operacao, m_produto));
}

// Fills the dialog from one row of the purchase suggestion, keyed by column name. The last-entry
// figures go on screen as the row gives them, without the conversion that carregarEstoque applies.
void TFormPedCompraIncluiPCI::PreencherDaSugestao(const QVariantMap &l, int operacao)
{
    auto d = [&l](const char *c) { return ValorDecimal(l.value(QString::fromLatin1(c))); };
    auto t = [&l](const char *c) { return l.value(QString::fromLatin1(c)).toString(); };
    const int produto = l.value(QStringLiteral("est_pro_cod")).toInt();
    EditProCod->setText(QString::number(produto));
    EditUveCod->setText(t("est_uve_cod"));
    EditProDes->setText(t("est_pro_des"));
    EditUveDes->setText(t("est_uve_des"));
    EditMult->setText(FormatoPCI(d("fpemult"), 0));
    EditUn->setText(t("est_uve_un"));
    EditCodForn->setText(t("fpecodproforn"));
    EditDtUltEntr->setText(l.value(QStringLiteral("est_dtultentr")).toDate().toString(QStringLiteral("dd/MM/yyyy")));
    EditQtUltEntr->setText(FormatoPCI(d("for_est_qtultentr"), 0));
    EditVlUltEntr->setText(FormatoPCI(d("for_est_vlultentr"), 2));
    EditCustoUltEntr->setText(FormatoPCI(d("for_est_custocompra"), 2));
    EditFisico->setText(FormatoPCI(d("est_qtdisp"), 2));
    EditIdeal->setText(FormatoPCI(d("qtideal"), 2));
    EditSugestao->setText(FormatoPCI(d("qtsug"), 2));
    EditDias->setText(FormatoPCI(d("est_duracaodisp"), 2));
    {
        // Blocked because Item still holds the previous product here; the handler's work is done
        // by the call that ends this method. Any text other than exactly "S", a missing key
        // included, leaves the box unticked.
        const QSignalBlocker b(CheckCredICMS);
        CheckCredICMS->setChecked(t("est_aprovcredicms") == QLatin1String("S"));
    }
    // Starts from a fresh Item so that no component of the previous product survives. The
    // multiplier goes in before the quantity and the package value, whose unit figures are read
    // from Item afterwards.
    Item = TItemPedidoCompra();
    Item.multiplicador = d("fpemult");
    Item.aproveitaCreditoICMS = CheckCredICMS->isChecked();
    CarregarDadosProduto(produto);
    Item.quantidade = d("for_qtsug");
    EditQtde->setText(FormatoPCI(Item.quantidade, 0));
    EditQtdeUnit->setText(FormatoPCI(Item.quantidadeUnidades(), 0));
    // The starting price is the last entry's unit value times the multiplier: 1.50 with 12 to a
    // package gives 18.00.
    Item.DefinirValorEmbalagem(d("fpemult") * d("est_vlultentr"));
    CarregarCreditoPisCofins(operacao);
    MarcarCreditoICMS(CheckCredICMS->isChecked());
}

// Reopens an item already calculated. Its percentages and values come from i.calculo, so the
// Pis/Cofins credit is not loaded again. The ideal and suggested quantities stay blank, as
// LimparCampos leaves them.
void TFormPedCompraIncluiPCI::PreencherDoItem(const TItemPedidoGravar &i)
{
    LimparCampos();
    EditProCod->setText(QString::number(i.produto));
    EditProDes->setText(ValorTexto(SelecionarValor(QStringLiteral("select prodes from pro where procod = :0"), i.produto)));
    EditUveCod->setText(QString::number(i.embalagem));
    EditUveDes->setText(i.descricaoEmbalagem);
    EditUn->setText(i.unidade);
    EditMult->setText(FormatoPCI(i.calculo.multiplicador, 0));
    // Must follow LimparCampos, which resets Item, and precede carregarEstoque, which converts
    // with its multiplier.
    Item = i.calculo;
    {
        const QSignalBlocker b(CheckCredICMS);
        CheckCredICMS->setChecked(Item.aproveitaCreditoICMS);
    }
    EditCodForn->setText(ValorTexto(SelecionarValor(
        QStringLiteral("select fpecodproforn from fpe where fpeempparcod = :0 and fpeforparcod = :1 and fpeprocod = :2 limit 1"),
        {EmpresaAtual, m_dm ? m_dm->Pedido.fornecedor : 0, i.produto})));
    // the item's own product: its tax, price, cost, last entry and stock
    CarregarDadosProduto(i.produto);
    carregarEstoque(i.produto);
    EditQtde->setText(FormatoPCI(Item.quantidade, 0));
    EditQtdeUnit->setText(FormatoPCI(Item.quantidadeUnidades(), 0));
    MarcarCreditoICMS(Item.aproveitaCreditoICMS);
}

// Shows the percentage difference between the two values. With coresCusto a rise is red and a fall
// green, since paying more is the bad case; otherwise the text is black. The colour is set every
// time, so none lingers from an earlier comparison.
void TFormPedCompraIncluiPCI::mostrarComparacao(const Decimal &novo, const Decimal &referencia, QLineEdit *dif, bool coresCusto)
{
    const TComparacaoValores c = CompararValores(novo, referencia);
    dif->setText(FormatoPCI(c.percentual, 2));
    QColor cor(Qt::black);
    if (coresCusto && c.sentido == TComparacaoValores::Maior) cor = Qt::red;
    if (coresCusto && c.sentido == TComparacaoValores::Menor) cor = QColor(0, 128, 0);
    QPalette p = dif->palette();
    p.setColor(QPalette::Text, cor);
    dif->setPalette(p);
}

// Redraws everything that depends on Item. It does not touch the quantity fields, so it can run
// without disturbing them. setText also resets the modified flag of both price edits, so rounded
// text is not taken for a user's entry.
void TFormPedCompraIncluiPCI::MostrarValores()
{
    EditVlUnitario->setText(FormatoPCI(Item.valorUnitario, 4));
    EditVlEmbalagem->setText(FormatoPCI(Item.valorEmbalagem, 2));
    for (TPercValorEdits &l : Linhas) {
        const TValoresComponente &c = Item.componente(l.componente);
        l.percentual->setText(FormatoPCI(c.percentual, 2));
        l.valorUnitario->setText(FormatoPCI(c.valorUnitario, 4));
        l.valorEmbalagem->setText(FormatoPCI(c.valorEmbalagem, 4));
    }
    EditCustoCompraUn->setText(FormatoPCI(Item.custoCompra(), 4));
    EditCustoContabilUn->setText(FormatoPCI(Item.custoReal(), 4));
    EditCustoCompraEmb->setText(FormatoPCI(Item.custoCompraEmbalagem(), 2));
    EditCustoContabilEmb->setText(FormatoPCI(Item.custoRealEmbalagem(), 2));
    // comparison with the product's current costs
    EditCompCustoCompra->setText(FormatoPCI(Item.custoCompra(), 4));
    EditCompCustoAtual->setText(FormatoPCI(Produto.custoCompra, 4));
    mostrarComparacao(Item.custoCompra(), Produto.custoCompra, EditCompCustoDif, true);
    EditCompContabil->setText(FormatoPCI(Item.custoReal(), 4));
    EditCompContabilAtual->setText(FormatoPCI(Produto.custoReal, 4));
    mostrarComparacao(Item.custoReal(), Produto.custoReal, EditCompContabilDif, true);
    // the sale price the new real cost implies
    if (Produto.encontrado) {
        const TSimulacaoPreco nova = SimularPreco(Produto.politica, Item.custoReal());
        const TSimulacaoPreco atual = SimularPreco(Produto.politica, Produto.custoReal);
        EditPMZCompra->setText(FormatoPCI(nova.pmz, 2));
        mostrarComparacao(nova.pmz, atual.pmz, EditPMZDif, false);
        EditMargCompra->setText(FormatoPCI(nova.margem, 2));
        mostrarComparacao(nova.margem, atual.margem, EditMargDif, false);
        EditPrecoCompra->setText(FormatoPCI(nova.precoIdeal, 2));
        // Compared with the price charged today, not with the ideal price at the current cost, so
        // the difference shows how far the sale price would have to move.
        mostrarComparacao(nova.precoIdeal, Produto.politica.PrecoAtual, EditPrecoDif, true);
    }
}

// editingFinished also comes when the field is merely passed through, hence the test. Without it
// the displayed text, cut to 4 places, would replace the more precise value in Item: 1.23456 would
// lose its last digit.
void TFormPedCompraIncluiPCI::SairValorUnitario()
{
    if (!EditVlUnitario->isModified()) return;
    EditVlUnitario->setModified(false);
    Item.DefinirValorUnitario(ValorPCI(EditVlUnitario));
    MostrarValores();
    EditQtde->setFocus();
}

void TFormPedCompraIncluiPCI::SairValorEmbalagem()
{
    if (!EditVlEmbalagem->isModified()) return;
    // Cleared before the focus moves on, because losing focus can raise editingFinished again and
    // the same edit must not be handled twice.
    EditVlEmbalagem->setModified(false);
    Item.DefinirValorEmbalagem(ValorPCI(EditVlEmbalagem));
    MostrarValores();
    EditQtde->setFocus();
}

// The edit that was left decides which of the three figures is taken as the entry; the whole row
// is then redrawn from Item. An unchanged row returns at once, so its rounded text never flows
// back into Item.
void TFormPedCompraIncluiPCI::SairLinha(TPercValorEdits &l, QLineEdit *e)
{
    if (!l.alterado) return;
    l.alterado = false;
    if (e == l.percentual)
        Item.DefinirPercentual(l.componente, ValorPCI(e));
    else if (e == l.valorUnitario)
        Item.DefinirValorUnitarioComponente(l.componente, ValorPCI(e));
    else
        Item.DefinirValorEmbalagemComponente(l.componente, ValorPCI(e));
    MostrarValores();
}

void TFormPedCompraIncluiPCI::lerQuantidade()
{
    Item.quantidade = ValorPCI(EditQtde);
}

// Skips text already handled. The costs are left alone here and follow when the field is left.
void TFormPedCompraIncluiPCI::QuantidadeDigitada()
{
    if (EditQtde->text() == m_ultimaQtde) return;
    m_ultimaQtde = EditQtde->text();
    lerQuantidade();
    EditQtdeUnit->setText(FormatoPCI(Item.quantidadeUnidades(), 0));
}

// Enables or disables the ICMS credit row and recalculates with or without the credit. Besides
// handling the box, it serves as the last step of both fill methods and of LimparCampos, because
// it recalculates and redraws.
void TFormPedCompraIncluiPCI::MarcarCreditoICMS(bool marcado)
{
    const TPercValorEdits &l = Linhas[6];
    for (QLineEdit *e : {l.percentual, l.valorUnitario, l.valorEmbalagem}) e->setEnabled(marcado);
    Item.aproveitaCreditoICMS = marcado;
    Item.RecalcularCustos();
    MostrarValores();
}

// Returns false, with the dialog open and its fields intact, when the product is blocked or a
// required value is missing; true once the item was handed over and the dialog accepted.
bool TFormPedCompraIncluiPCI::Incluir()
{
    const int produto = EditProCod->text().toInt();
    if (ValorTexto(SelecionarValor(QStringLiteral("select pronaocompra from pro where procod = :0"), produto)) == QLatin1String("S")) {
        MostrarMensagem(QStringLiteral("Produto bloqueado para compra."), tmInformacao);
        return false;
    }
    // Reads the quantity from the field again, so the checks and the saved item use what is on
    // screen now.
    lerQuantidade();
    if (Item.valorUnitario <= Decimal(0) || produto <= 0 || Item.quantidade <= Decimal(0) || Item.quantidadeUnidades() <= Decimal(0)) {
        // One message at a time, in the order product, price, quantity. With price 10 and quantity
        // 0 the last branch is reached; it also covers a quantity whose unit count is not
        // positive.
        if (produto <= 0)
            MostrarMensagem(QStringLiteral("Selecione o Produto."), tmAdvertencia);
        else if (Item.valorUnitario <= Decimal(0))
            MostrarMensagem(QStringLiteral("O campo Pr.Compra precisa ser prenchido"), tmAdvertencia);
        else
            MostrarMensagem(QStringLiteral("O campo Qt.Compra precisa ser prenchido"), tmAdvertencia);
        return false;
    }
    TItemPedidoGravar i;
    i.produto = produto;
    i.embalagem = EditUveCod->text().toInt();
    i.descricaoEmbalagem = EditUveDes->text();
    i.unidade = EditUn->text();
    // A copy, so clearing Item further down does not affect the saved item.
    i.calculo = Item;
    // the taxes shown with the product
    i.tributosInformados = true;
    i.aliquotaICMS = ValorPCI(EditAliq);
    i.reducaoBaseICMS = ValorPCI(EditReducao);
    i.cst = EditCST->text().trimmed();
    if (m_dm) m_dm->GravarItem(i);
    // Comes after GravarItem, so an exception there leaves the typed values on screen. From here
    // on the product code exists only in the local variable, which AoIncluir receives.
    LimparCampos();
    if (AoIncluir) AoIncluir(produto);
    accept();
    return true;
}

// Setting the package value to itself makes Item work out its dependent figures again from the
// loaded price, so the item has to be filled in before the dialog is shown.
void TFormPedCompraIncluiPCI::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    CaberNaTela(this);
    Item.DefinirValorEmbalagem(Item.valorEmbalagem);
    MostrarValores();
    EditVlEmbalagem->setFocus();
}

void TFormPedCompraIncluiPCI::hideEvent(QHideEvent *e)
{
    // closed (included, cancelled or given up): the per-unit value goes
    EditVlUnitario->clear();
    QDialog::hideEvent(e);
}

// The flag is shared by the three edits of a row. Qt delivers the focus loss of the old edit
// first, so SairLinha has already taken its change when the flag is cleared here. The event is
// only observed and passed on.
bool TFormPedCompraIncluiPCI::eventFilter(QObject *o, QEvent *e)
{
    // entering a row's edit clears its changed flag
    if (e->type() == QEvent::FocusIn)
        for (TPercValorEdits &l : Linhas)
            if (o == l.percentual || o == l.valorUnitario || o == l.valorEmbalagem) l.alterado = false;
    return QDialog::eventFilter(o, e);
}

// The additions leave room for the margins and the button row: content of 900 x 600 with a button
// 25 high asks for 940 x 675, which CaberNaTela then fits to the screen.
void TFormPedCompraIncluiPCI::ajustarATela(QWidget *conteudo)
{
    // the whole of the fields when the screen has room, else the screen's available area
    resize(conteudo->sizeHint() + QSize(40, bbIncluirItem->sizeHint().height() + 50));
    CaberNaTela(this);
}

// Receives the keys that the focused control did not consume. The handled ones return without
// calling QDialog, whose own Escape would close the window without asking; the cancel button does
// close it without a question.
void TFormPedCompraIncluiPCI::keyPressEvent(QKeyEvent *e)
{
    switch (e->key()) {
    case Qt::Key_Escape:
        if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) == mrYes) reject();
        return;
    case Qt::Key_F1:
        AbrirTopicoAjuda(TFormBase::TopicoAjuda);
        return;
    case Qt::Key_Up:
        FocarProximoControle(this, false);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        // as in every window: a focused button takes it as its click, elsewhere it moves on
        QChar tecla(Tecla::Enter);
        TratarTeclaEnterForm(this, tecla);
        return;
    }
    case Qt::Key_Down:
        FocarProximoControle(this, true);
        return;
    default:
        QDialog::keyPressEvent(e);
    }
}
