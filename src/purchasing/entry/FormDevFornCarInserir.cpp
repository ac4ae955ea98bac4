/*
 * Builds by hand the list of products and quantities of a loading, one product at a time. A code,
 * typed or picked from a search, is resolved to a product of the supplier in Fornecedor; its stock
 * and returnable quantity are shown, and Enter on the quantity checks it and moves the line into
 * the grid. The grid is the only store: Itens rebuilds the list from its cell texts. Fornecedor
 * must be set before the first lookup, since searches and quantities are bound to it. The
 * remembered code and description stop repeated exits of the code edit from searching again.
 */
#include "purchasing/entry/FormDevFornCarInserir.h"

#include "framework/core/Excecao.h"
#include "framework/crud/PerguntaRegistroExistente.h"
#include "framework/data/FormatoCampo.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Ajuda.h"
#include "framework/forms/Mensagem.h"
#include "framework/input/DestaqueCampo.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/session/Sessao.h"
#include "framework/text/TextoParaValor.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Column order of QueryProd. The header labels and the value list in IncluiPro follow the same
// order, so a new column has to go into all three places; cpColunas stays last because it is the
// count.
enum { cpCodigo, cpProduto, cpEmbalagem, cpRef, cpCodForn, cpDisp, cpDispDevol, cpQtde, cpColunas };

QLineEdit *edicaoInserir(const char *nome, QWidget *pai, bool somenteLeitura)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setReadOnly(somenteLeitura);
    return e;
}

// Trims and drops leading zeros but keeps the last character: "007" gives "7", "000" gives "0" and
// an empty text stays empty. SairProduto compares codes in this form, so "07" and "7" count as the
// same code.
QString semZerosInserir(const QString &t)
{
    QString r = t.trimmed();
    while (r.size() > 1 && r.startsWith(QLatin1Char('0'))) r.remove(0, 1);
    return r;
}

// the joins every product lookup of the dialog shares: a stock row of the company, a
// sellable purchase packaging and the supplier's row
const char *const kJuncoesInserir = " join est on estprocod = procod and estempparcod = :1 "
                                    "join uve on uveprocod = procod and uvetipo = 'P' and coalesce(uvedispven, 'S') = 'S' "
                                    "join fpe on fpeprocod = procod and fpeempparcod = :2 and fpeforparcod = :3 ";

} // namespace

TFormDevFornCarInserir::TFormDevFornCarInserir(QWidget *pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("FormDevFornCarInserir"));
    setWindowTitle(QStringLiteral("Inserir Produtos Manualmente"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);
    resize(900, 520);
    auto *v = new QVBoxLayout(this);
    PanelTitulo = new QLabel(TituloPainel, this);
    PanelTitulo->setObjectName(QStringLiteral("PanelTitulo"));
    v->addWidget(PanelTitulo);

    GroupBoxProd = new QGroupBox(this);
    GroupBoxProd->setObjectName(QStringLiteral("GroupBoxProd"));
    auto *g = new QGridLayout(GroupBoxProd);
    EditProCod = edicaoInserir("EditProCod", GroupBoxProd, false);
    EditProDes = edicaoInserir("EditProDes", GroupBoxProd, true);
    EditRef = edicaoInserir("EditRef", GroupBoxProd, true);
    EditCodForn = edicaoInserir("EditCodForn", GroupBoxProd, true);
    EditEmbalagem = edicaoInserir("EditEmbalagem", GroupBoxProd, false);
    EditQtdeDisp = edicaoInserir("EditQtdeDisp", GroupBoxProd, true);
    EditQtdeDispDevol = edicaoInserir("EditQtdeDispDevol", GroupBoxProd, true);
    EditQtdeEntr = edicaoInserir("EditQtdeEntr", GroupBoxProd, false);
    // Digits and commas only, so neither a minus sign nor a thousands point can be typed. A text
    // such as "1,2,3" still passes here; its value is whatever TextoParaValor makes of it.
    EditQtdeEntr->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9,]*")), EditQtdeEntr));
    bbPro = new QToolButton(GroupBoxProd);
    bbPro->setObjectName(QStringLiteral("bbPro"));
    bbPro->setText(QStringLiteral("..."));
    // A click leaves the focus in the product edit, so the exit handling does not run before
    // ListarProdutos opens its list.
    bbPro->setFocusPolicy(Qt::NoFocus);
    auto *linhaProduto = new QHBoxLayout;
    linhaProduto->addWidget(EditProCod);
    linhaProduto->addWidget(bbPro);
    linhaProduto->addWidget(EditProDes, 1);
    g->addWidget(new QLabel(QStringLiteral("Produto"), GroupBoxProd), 0, 0);
    g->addLayout(linhaProduto, 0, 1, 1, 5);
    const std::pair<const char *, QLineEdit *> campos[] = {{"Referência", EditRef},       {"Cod. Forn.", EditCodForn},
                                                           {"Embalagem", EditEmbalagem},  {"Qtde. Disp.", EditQtdeDisp},
                                                           {"Qtde. Disp. Devol.", EditQtdeDispDevol}, {"Qtde. Entr.", EditQtdeEntr}};
    int n = 0;
    // Three label and edit pairs per row, below the product line in row 0. For n = 4 the row is 1
    // + 4 / 3 = 2, the label goes to column 2 and the edit to column 3.
    for (const auto &[rotulo, e] : campos) {
        g->addWidget(new QLabel(QString::fromUtf8(rotulo), GroupBoxProd), 1 + n / 3, (n % 3) * 2);
        g->addWidget(e, 1 + n / 3, (n % 3) * 2 + 1);
        ++n;
    }
    v->addWidget(GroupBoxProd);

    v->addWidget(new QLabel(QStringLiteral("Produtos inseridos"), this));
    QueryProd = new QTableWidget(0, cpColunas, this);
    QueryProd->setObjectName(QStringLiteral("QueryProd"));
    QueryProd->setHorizontalHeaderLabels({QStringLiteral("Cód.Prod"), QStringLiteral("Produto"), QStringLiteral("Embalagem"), QStringLiteral("Ref"),
                                          QStringLiteral("Cód.Forn"), QStringLiteral("Qtde. Disp."), QStringLiteral("Qtde. Disp. Devol."),
                                          QStringLiteral("Qt.Entr")});
    QueryProd->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QueryProd->setSelectionBehavior(QAbstractItemView::SelectRows);
    v->addWidget(QueryProd, 1);

    auto *botoes = new QHBoxLayout;
    bbOK = new QPushButton(QStringLiteral("OK"), this);
    bbOK->setObjectName(QStringLiteral("bbOK"));
    bbLimpar = new QPushButton(QStringLiteral("Limpar Tabela"), this);
    bbLimpar->setObjectName(QStringLiteral("bbLimpar"));
    bbCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    bbCancelar->setObjectName(QStringLiteral("bbCancelar"));
    for (QPushButton *b : {bbOK, bbLimpar, bbCancelar}) {
        // A push button in a dialog is auto-default and would be clicked by Enter while focused.
        // With that off, Enter reaches keyPressEvent, which moves the focus on.
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    botoes->addStretch();
    v->addLayout(botoes);

    connect(bbOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(bbCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(bbLimpar, &QPushButton::clicked, this, &TFormDevFornCarInserir::LimparTabela);
    connect(bbPro, &QToolButton::clicked, this, &TFormDevFornCarInserir::ListarProdutos);
    // Enter emits this signal as well as the loss of focus, so SairProduto can run more than once
    // for one code and has to recognise the repeat.
    connect(EditProCod, &QLineEdit::editingFinished, this, &TFormDevFornCarInserir::SairProduto);
    EditProCod->installEventFilter(this);
    // textEdited comes from the user's typing and not from setText, so a code filled in by a
    // lookup keeps its description.
    connect(EditProCod, &QLineEdit::textEdited, this, [this] {
        // a changed code clears what described the old one
        for (QLineEdit *e : {EditProDes, EditEmbalagem, EditRef, EditCodForn}) e->clear();
    });
    connect(QueryProd, &QTableWidget::cellDoubleClicked, this, [this](int linha, int) {
        EditProCod->setText(QueryProd->item(linha, cpCodigo)->text());
        EditProDes->clear();
        m_codigoAoEntrar.clear();
        SairProduto();
    });
    // leaving the product group clears it
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *antes, QWidget *depois) {
        // The focus must land on another control of this same window. A message box, the search
        // list or another application does not count, so the fields survive those. A product typed
        // but not yet added is dropped once the focus reaches the grid or a button.
        if (antes && GroupBoxProd->isAncestorOf(antes) && depois && !GroupBoxProd->isAncestorOf(depois) && isAncestorOf(depois)) limparGrupo();
        // Keeps the pair as it stood on entry, so that leaving the edit with the code unchanged
        // costs no lookup and asks no question.
        if (depois == EditProCod) {
            m_codigoAoEntrar = semZerosInserir(EditProCod->text());
            m_descricaoAoEntrar = EditProDes->text();
        }
    });
}

void TFormDevFornCarInserir::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    EditProCod->setFocus();
}

// Both statements are made from kJuncoesInserir by putting the :0 condition into its first join,
// so the code or pattern is bound first, then the company twice and the supplier. The replace
// needs the exact text " join est on "; if that changes, QString::replace finds nothing and the :0
// mark is silently missing. The list shows one row per packaging, so a product with two sellable
// ones appears twice.
QString TFormDevFornCarInserir::ELookUP(int tipo) const
{
    if (tipo == 1) return QStringLiteral("select prodes from pro") + QString::fromLatin1(kJuncoesInserir).replace(QStringLiteral(" join est on "), QStringLiteral(" join est on procod = :0 and "));
    return QStringLiteral("select procod as Código, cast(prodes as varchar(254)) as Descrição, proref as Referencia, uvedes as Embalagem, "
                          "fpecodproforn as CodFornecedor from pro") +
           QString::fromLatin1(kJuncoesInserir).replace(QStringLiteral(" join est on "), QStringLiteral(" join est on cast(prodes as varchar(254)) like :0 and ")) +
           QStringLiteral(" order by prodes limit 100");
}

// Reads the cells without a null test, which holds because IncluiPro fills every column of each
// row it inserts. Packaging and the two available quantities stay behind in the grid.
std::vector<TItemCarregamento> TFormDevFornCarInserir::Itens() const
{
    std::vector<TItemCarregamento> r;
    for (int l = 0; l < QueryProd->rowCount(); ++l) {
        TItemCarregamento i;
        i.produto = QueryProd->item(l, cpCodigo)->text().toInt();
        i.descricao = QueryProd->item(l, cpProduto)->text();
        i.referencia = QueryProd->item(l, cpRef)->text();
        i.codigoFornecedor = QueryProd->item(l, cpCodForn)->text();
        i.qtde = TextoParaValor(QueryProd->item(l, cpQtde)->text());
        r.push_back(i);
    }
    return r;
}

// Row of the product, or -1. The first match is enough, as IncluiPro keeps one row per product.
int TFormDevFornCarInserir::linhaDoProduto(int produto) const
{
    for (int l = 0; l < QueryProd->rowCount(); ++l)
        if (QueryProd->item(l, cpCodigo)->text().toInt() == produto) return l;
    return -1;
}

// The remembered pair goes too; otherwise typing the same code again would match it in SairProduto
// and skip the lookup.
void TFormDevFornCarInserir::limparGrupo()
{
    for (QLineEdit *e : {EditProCod, EditProDes, EditEmbalagem, EditRef, EditCodForn, EditQtdeDisp, EditQtdeDispDevol, EditQtdeEntr}) e->clear();
    m_codigoAoEntrar.clear();
    m_descricaoAoEntrar.clear();
}

// Turns the content of EditProCod into the product's own code and fills its description. It tries
// a code that still has its description, then the supplier's code, then the search list. False
// means there is no product to go on with, and SairProduto stops there.
bool TFormDevFornCarInserir::buscarProduto()
{
    // The search list below takes the focus; a call made while it is open ends here, so a second
    // list cannot open on top of it.
    if (m_pesquisando) return false;
    const QString codigo = semZerosInserir(EditProCod->text());
    if (codigo.isEmpty()) {
        for (QLineEdit *e : {EditProDes, EditEmbalagem, EditRef, EditCodForn}) e->clear();
        return false;
    }
    // Typing clears the description, so one still present means the code was not retyped and can
    // be read as procod.
    if (!EditProDes->text().isEmpty()) {
        EditProDes->setText(ValorTexto(SelecionarValor(QStringLiteral("select prodes from pro where procod=:0"), codigo.toInt())));
        return true;
    }
    // the text typed is the supplier's code of the product
    // (values bound in the order their marks appear: the code's comes last here)
    auto c = AbrirConsulta(QStringLiteral("select procod, prodes, uvedes, proref, fpecodproforn from pro") + QLatin1String(kJuncoesInserir) +
                               QStringLiteral("where trim(fpecodproforn) = :4 limit 1"),
                           {EmpresaAtual, EmpresaAtual, Fornecedor, EditProCod->text().trimmed()});
    if (!c->vazia() && c->inteiro(QStringLiteral("procod")) != 0) {
        EditProCod->setText(QString::number(c->inteiro(QStringLiteral("procod"))));
        EditProDes->setText(c->texto(QStringLiteral("prodes")));
        return true;
    }
    m_pesquisando = true;
    QLineEdit escolhido;
    const bool ok = PesquisarCodigoSemFonte({&escolhido}, {}, ELookUP(2), false, true, true, {EmpresaAtual, EmpresaAtual, Fornecedor});
    m_pesquisando = false;
    // Giving up the list empties the whole group, so an unresolved code does not stay in the edit.
    if (!ok || escolhido.text().toInt() <= 0) {
        limparGrupo();
        return false;
    }
    EditProCod->setText(escolhido.text());
    EditProDes->setText(ValorTexto(SelecionarValor(QStringLiteral("select prodes from pro where procod=:0"), escolhido.text().toInt())));
    return true;
}

// Runs on leaving the product edit: resolves the code, offers the choice for a product already in
// the grid and then loads its data. A code equal to the remembered one only gets its description
// back, without a lookup or a second question.
void TFormDevFornCarInserir::SairProduto()
{
    const QString codigo = semZerosInserir(EditProCod->text());
    if (!codigo.isEmpty() && codigo == m_codigoAoEntrar && !m_descricaoAoEntrar.isEmpty()) {
        EditProDes->setText(m_descricaoAoEntrar);
        return;
    }
    if (!buscarProduto()) return;
    // Remembered before copiaPro and mostraDados move the focus. That move can emit
    // editingFinished again, and the nested call then finds its code already accepted and returns.
    m_codigoAoEntrar = semZerosInserir(EditProCod->text());
    m_descricaoAoEntrar = EditProDes->text();
    copiaPro();
    // An empty code here means copiaPro cleared the group, after a removal or a refusal. After
    // "mrAlterar" the code is still there, and the quantity taken from the grid survives because
    // mostraDados does not write EditQtdeEntr.
    if (!EditProCod->text().isEmpty()) mostraDados();
}

// Opens the same list as buscarProduto, but giving it up leaves the group as it was. The choice is
// remembered as accepted, so the later exit from the edit does not resolve it again.
void TFormDevFornCarInserir::ListarProdutos()
{
    QLineEdit escolhido;
    if (!PesquisarCodigoSemFonte({&escolhido}, {}, ELookUP(2), false, true, true, {EmpresaAtual, EmpresaAtual, Fornecedor}) ||
        escolhido.text().toInt() <= 0)
        return;
    EditProCod->setText(escolhido.text());
    EditProDes->setText(ValorTexto(SelecionarValor(QStringLiteral("select prodes from pro where procod=:0"), escolhido.text().toInt())));
    m_codigoAoEntrar = escolhido.text();
    m_descricaoAoEntrar = EditProDes->text();
    copiaPro();
    if (!EditProCod->text().isEmpty()) mostraDados();
}

// Does nothing for a product not yet in the grid. Otherwise the answer decides: alter brings the
// row back into the edits while the row itself stays until IncluiPro overwrites it, delete removes
// the row, and anything else just empties the group.
void TFormDevFornCarInserir::copiaPro()
{
    const int l = linhaDoProduto(EditProCod->text().toInt());
    if (l < 0) return;
    const QString r = PerguntarRegistroExistente();
    if (r == QLatin1String("mrAlterar")) {
        EditProDes->setText(QueryProd->item(l, cpProduto)->text());
        EditEmbalagem->setText(QueryProd->item(l, cpEmbalagem)->text());
        EditRef->setText(QueryProd->item(l, cpRef)->text());
        EditCodForn->setText(QueryProd->item(l, cpCodForn)->text());
        EditQtdeDisp->setText(QueryProd->item(l, cpDisp)->text());
        EditQtdeDispDevol->setText(QueryProd->item(l, cpDispDevol)->text());
        EditQtdeEntr->setText(QueryProd->item(l, cpQtde)->text());
        EditQtdeEntr->setFocus();
    } else if (r == QLatin1String("mrExcluir")) {
        QueryProd->removeRow(l);
        limparGrupo();
    } else {
        limparGrupo();
    }
}

// Loads what depends on the product and puts the focus on the quantity. The limit 1 is needed
// because the joins give one row per sellable packaging; without a row, reference, supplier's code
// and packaging keep what they had.
void TFormDevFornCarInserir::mostraDados()
{
    const int produto = EditProCod->text().toInt();
    auto c = AbrirConsulta(QStringLiteral("select proref, fpecodproforn, uvedes from pro") +
                               QString::fromLatin1(kJuncoesInserir).replace(QStringLiteral(" join est on "), QStringLiteral(" join est on procod = :0 and ")) +
                               QStringLiteral(" limit 1"),
                           {produto, EmpresaAtual, EmpresaAtual, Fornecedor});
    if (!c->vazia()) {
        EditRef->setText(c->texto(QStringLiteral("proref")));
        EditCodForn->setText(c->texto(QStringLiteral("fpecodproforn")).trimmed());
        EditEmbalagem->setText(c->texto(QStringLiteral("uvedes")));
    }
    // The pattern strips trailing zeros and the comma before them: "12,5000" becomes "12,5" and
    // "10,0000" becomes "10". It relies on the decimals being there, since a bare "10" would come
    // out as "1".
    EditQtdeDisp->setText(EstoqueDisponivelDevolucao(Fornecedor, EmpresaAtual, produto).paraTextoBR(4, false).remove(QRegularExpression(QStringLiteral(",?0+$"))));
    EditQtdeDispDevol->setText(FormatarNumero(QStringLiteral("#,##0.00"), QuantidadeDevolvivelProduto(Fornecedor, EmpresaAtual, produto)));
    EditQtdeEntr->setFocus();
}

// Checks the quantity against the two available quantities as they are shown in the edits, without
// querying them again. An empty message from ConferirQuantidadeManual means the line is accepted;
// otherwise the group stays filled and the focus goes to the product edit or the quantity.
void TFormDevFornCarInserir::IncluiPro()
{
    const int produto = EditProCod->text().toInt();
    const Decimal qtde = TextoParaValor(EditQtdeEntr->text());
    const QString msg = ConferirQuantidadeManual(produto, TextoParaValor(EditQtdeDisp->text()), TextoParaValor(EditQtdeDispDevol->text()), qtde);
    if (!msg.isEmpty()) {
        (produto <= 0 ? EditProCod : EditQtdeEntr)->setFocus();
        MostrarMensagem(msg, tmAdvertencia);
        return;
    }
    // A product already listed has its row overwritten, not added to: 5 followed by 3 leaves 3.
    int l = linhaDoProduto(produto);
    if (l < 0) {
        l = QueryProd->rowCount();
        QueryProd->insertRow(l);
    }
    // Same order as the column enum, because the loop below uses one index for both. setItem
    // deletes the item it replaces, so overwriting a row leaks nothing.
    const QStringList valores = {QString::number(produto),  EditProDes->text(),   EditEmbalagem->text(),     EditRef->text(),
                                 EditCodForn->text(),         EditQtdeDisp->text(), EditQtdeDispDevol->text(), qtde.paraTextoBR(4, false).remove(QRegularExpression(QStringLiteral(",?0+$")))};
    for (int c = 0; c < cpColunas; ++c) QueryProd->setItem(l, c, new QTableWidgetItem(valores.at(c)));
    limparGrupo();
    EditProCod->setFocus();
}

void TFormDevFornCarInserir::LimparTabela()
{
    if (MostrarMensagem(QStringLiteral("Tem certeza limpar a tabelas?"), tmConfirmacao) == mrYes) QueryProd->setRowCount(0);
}

bool TFormDevFornCarInserir::eventFilter(QObject *objeto, QEvent *evento)
{
    // the product edit: highlighted while it has the focus; a space opens the list
    if (objeto == EditProCod) {
        if (evento->type() == QEvent::FocusIn) DestacarCampo(EditProCod);
        else if (evento->type() == QEvent::FocusOut) RestaurarCorCampo(EditProCod);
        else if (evento->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(evento)->key() == Qt::Key_Space) {
            // Returning true afterwards keeps the space itself out of the code.
            ListarProdutos();
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

void TFormDevFornCarInserir::keyPressEvent(QKeyEvent *e)
{
    switch (e->key()) {
    case Qt::Key_Escape:
        // QDialog would close on Escape by itself. Here a grid with rows asks first, while an
        // empty one closes at once; bbCancelar is wired straight to reject and does not ask.
        if (QueryProd->rowCount() == 0 || MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) == mrYes) reject();
        return;
    case Qt::Key_F1:
        AbrirTopicoAjuda(0);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (focusWidget() == EditQtdeEntr) {
            IncluiPro();
        } else {
            if (focusWidget() == EditProCod) SairProduto();
            focusNextChild();
        }
        return;
    default:
        QDialog::keyPressEvent(e);
    }
}
