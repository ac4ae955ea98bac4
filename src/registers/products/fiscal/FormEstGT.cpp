/*
 * Edits the tax groups that one product has for pairs of origin and destination states. The rows
 * live in m_edicao and the grid is only a picture of them, while m_editando says whether they may
 * be changed. A product is opened by tbBuscarClick and put into editing by tbAlterarClick;
 * VerificarParExistente and GravarLinha then change the rows in memory. Editing ends when
 * tbGravarClick stores them or when Escape is confirmed, and both reopen the product. Handlers
 * that change rows or mode refresh the screen through mostrarLinhas and ajustarEstado, as their
 * situation needs.
 */
#include "registers/products/fiscal/FormEstGT.h"

#include "framework/core/Excecao.h"
#include "framework/crud/PerguntaRegistroExistente.h"
#include "framework/forms/Ajuda.h"
#include "framework/forms/Mensagem.h"
#include "framework/input/CompCtrl.h"
#include "framework/input/RotinaTecla.h"
#include "framework/search/CriadorLookup.h"
#include "framework/session/Sessao.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QToolButton *botaoEstGT(QToolBar *barra, const char *nome, const char *texto)
{
    auto *b = new QToolButton(barra);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(QString::fromUtf8(texto));
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    barra->addWidget(b);
    return b;
}

// The parent owns the edit. A maximum of zero or less leaves QLineEdit's own length limit in
// place.
QLineEdit *editEstGT(QWidget *pai, const char *nome, int maximo, int largura)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    if (maximo > 0) e->setMaxLength(maximo);
    e->setFixedWidth(largura);
    return e;
}

} // namespace

TFormEstGT::TFormEstGT(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormEstGT"));
    setWindowTitle(QStringLiteral("Manutenção dos Grupos de Tributações Especiais"));
    auto *layout = new QVBoxLayout(corpo());
    auto *barra = new QToolBar(corpo());
    barra->setObjectName(QStringLiteral("ToolBar1"));
    tbAlterar = botaoEstGT(barra, "tbAlterar", "&Alterar");
    tbGravar = botaoEstGT(barra, "tbGravar", "&Gravar");
    tbExcluir = botaoEstGT(barra, "tbExcluir", "&Excluir");
    tbBuscar = botaoEstGT(barra, "tbBuscar", "&Buscar");
    barra->addSeparator();
    QToolButton *tbAjuda = botaoEstGT(barra, "tbAjuda", "A&juda");
    // The help button is a local because ajustarEstado never switches it: help stays available in
    // and out of editing.
    connect(tbAjuda, &QToolButton::clicked, this, [this] { AbrirTopicoAjuda(topicoAjudaJanela()); });
    tbSair = botaoEstGT(barra, "tbSair", "&Sair");
    layout->addWidget(barra);

    auto *titulo = new QLabel(QStringLiteral("Grupos de Tributações Especiais"), corpo());
    titulo->setObjectName(QStringLiteral("PanelTitulo"));
    titulo->setAlignment(Qt::AlignCenter);
    layout->addWidget(titulo);

    auto *produto = new QHBoxLayout;
    // Nine digits at most, so the number tbBuscarClick reads with toInt fits a 32-bit int:
    // 999999999 is below 2147483647.
    EditAux = editEstGT(corpo(), "EditAux", 9, 90);
    TCompCtrl::Create(EditAux)->SomenteNumeros();
    EditProDes = new QLineEdit(corpo());
    EditProDes->setObjectName(QStringLiteral("EditProDes"));
    EditProDes->setReadOnly(true);
    EditProDes->setFocusPolicy(Qt::NoFocus);
    auto *bbProduto = new QToolButton(corpo());
    bbProduto->setObjectName(QStringLiteral("bbProduto"));
    bbProduto->setText(QStringLiteral("..."));
    // The lookup asks for one of two queries: for slDescricao, the description of the exact code
    // typed; otherwise the list, filtered by description, with the code as its first column. The
    // group lookup below follows the same pattern.
    TCriadorLookup::Create(EditAux, {EditProDes}, bbProduto, [](QWidget *, int tipo, QString &sql) {
        if (tipo == slDescricao) sql = QStringLiteral("select prodes from pro where procod = :0");
        else sql = QStringLiteral("select procod, prodes as Descrição, proref as Referência from pro where prodes like :0 order by prodes");
    });
    produto->addWidget(new QLabel(QStringLiteral("Produto"), corpo()));
    produto->addWidget(EditAux);
    produto->addWidget(bbProduto);
    produto->addWidget(EditProDes, 1);
    layout->addLayout(produto);

    GroupEntrada = new QGroupBox(QStringLiteral("Tributações Especiais"), corpo());
    GroupEntrada->setObjectName(QStringLiteral("GroupEntrada"));
    auto *entrada = new QHBoxLayout(GroupEntrada);
    Edit1 = editEstGT(GroupEntrada, "Edit1", 2, 40);
    Edit2 = editEstGT(GroupEntrada, "Edit2", 2, 40);
    Edit3 = editEstGT(GroupEntrada, "Edit3", 8, 80);
    TCompCtrl::Create(Edit3)->SomenteNumeros();
    EditGTDes = new QLineEdit(GroupEntrada);
    EditGTDes->setObjectName(QStringLiteral("EditGTDes"));
    EditGTDes->setReadOnly(true);
    EditGTDes->setFocusPolicy(Qt::NoFocus);
    auto *bbGT = new QToolButton(GroupEntrada);
    bbGT->setObjectName(QStringLiteral("bbGT"));
    bbGT->setText(QStringLiteral("..."));
    TCriadorLookup::Create(Edit3, {EditGTDes}, bbGT, [](QWidget *, int tipo, QString &sql) {
        if (tipo == slDescricao) sql = QStringLiteral("select gtdes from gt where gtcod=:0");
        else sql = QStringLiteral("select gtcod,gtdes from gt where gtdes like :0 order by gtdes");
    });
    // the states: letters only, looked up in uf; a state not found, a space or the button lists them
    QToolButton *botoesUF[2] = {};
    // Counts the buttons in loop order, so botoesUF[0] belongs to Edit1 and botoesUF[1] to Edit2.
    // They are kept because the layout is filled only after the loop.
    int n = 0;
    for (QLineEdit *uf : {Edit1, Edit2}) {
        auto *botao = new QToolButton(GroupEntrada);
        botao->setObjectName(uf == Edit1 ? QStringLiteral("bbUFOrig") : QStringLiteral("bbUFDest"));
        botao->setText(QStringLiteral("..."));
        // No description edits are passed, since the state code is itself what is looked up; both
        // queries therefore select ufsigla.
        TCriadorLookup *l = TCriadorLookup::Create(uf, {}, botao, [](QWidget *, int tipo, QString &sql) {
            if (tipo == slDescricao) sql = QStringLiteral("select ufsigla from uf where ufsigla=:0");
            else sql = QStringLiteral("select ufsigla from uf where ufsigla like :0 order by ufsigla");
        });
        // Switched off because the code searched here is made of letters, unlike the product and
        // group codes.
        l->SomenteNumeros = false;
        // after the lookup, which takes the space: upper case, letters only
        InstalarRotinaTecla(uf, [](QChar &t) {
            // A typed 's' becomes 'S' and a '7' becomes a null character. Space, backspace and
            // Enter pass unchanged, the space because the lookup uses it to open the list.
            if (t.isLetter()) t = t.toUpper();
            else if (t != u' ' && t != u'\b' && t != u'\r') t = QChar();
        });
        botoesUF[n++] = botao;
    }
    entrada->addWidget(new QLabel(QStringLiteral("U.F. de Origem"), GroupEntrada));
    entrada->addWidget(Edit1);
    entrada->addWidget(botoesUF[0]);
    entrada->addWidget(new QLabel(QStringLiteral("U.F. de Destino"), GroupEntrada));
    entrada->addWidget(Edit2);
    entrada->addWidget(botoesUF[1]);
    entrada->addWidget(new QLabel(QStringLiteral("Gr. Tributação"), GroupEntrada));
    entrada->addWidget(Edit3);
    entrada->addWidget(bbGT);
    entrada->addWidget(EditGTDes, 1);
    layout->addWidget(GroupEntrada);

    DBGridCol = new QTableWidget(0, 4, corpo());
    DBGridCol->setObjectName(QStringLiteral("DBGridCol"));
    DBGridCol->setHorizontalHeaderLabels({QStringLiteral("Origem"), QStringLiteral("Destino"), QStringLiteral("Tributação"), QStringLiteral("Descrição")});
    DBGridCol->horizontalHeader()->setStretchLastSection(true);
    DBGridCol->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGridCol->setSelectionBehavior(QAbstractItemView::SelectRows);
    layout->addWidget(DBGridCol, 1);

    connect(tbBuscar, &QToolButton::clicked, this, [this] { tbBuscarClick(); });
    connect(tbAlterar, &QToolButton::clicked, this, [this] { tbAlterarClick(); });
    connect(tbGravar, &QToolButton::clicked, this, [this] { tbGravarClick(); });
    connect(tbExcluir, &QToolButton::clicked, this, [this] { tbExcluirClick(); });
    connect(tbSair, &QToolButton::clicked, this, &QWidget::close);
    connect(Edit1, &QLineEdit::textEdited, Edit2, &QLineEdit::clear);   // a new origin clears the destination
    // editingFinished comes both on Enter and on loss of focus, so the pair is checked however the
    // user leaves the destination.
    connect(Edit2, &QLineEdit::editingFinished, this, [this] { VerificarParExistente(); });
    connect(Edit3, &QLineEdit::returnPressed, this, [this] { GravarLinha(); });
    connect(DBGridCol, &QTableWidget::cellDoubleClicked, this, [this](int linha, int) {
        // The grid stays enabled outside editing, so the double click has to be ignored here.
        if (!m_editando) return;
        // setText does not emit textEdited, so filling the origin from the grid does not set off
        // the connection that clears the destination. The pair then goes through the same question
        // as a typed one.
        Edit1->setText(DBGridCol->item(linha, 0)->text());
        Edit2->setText(DBGridCol->item(linha, 1)->text());
        VerificarParExistente();
    });
    // Sets the first state: no product open and not editing, so only searching, leaving and help
    // are available.
    ajustarEstado();
}

// Redraws the whole grid from m_edicao. Grid row i is linhas()[i], and all four cells are filled,
// which the double click relies on when it reads item(linha, 0) and item(linha, 1). setItem hands
// the item to the table, which deletes the one it replaces.
void TFormEstGT::mostrarLinhas()
{
    const QList<LinhaEstGT> &linhas = m_edicao.linhas();
    DBGridCol->setRowCount(int(linhas.size()));
    for (int i = 0; i < linhas.size(); ++i) {
        const QStringList celulas = {linhas[i].origem, linhas[i].destino, QString::number(linhas[i].gtcod), linhas[i].gtdes};
        for (int c = 0; c < celulas.size(); ++c) DBGridCol->setItem(i, c, new QTableWidgetItem(celulas[c]));
    }
}

// Derives every enabled state from the open product and m_editando, so it must run after either
// changes. Altering needs an open product; deleting also needs at least one row. While editing,
// search, exit and the product code are locked, which keeps the rows in memory tied to the product
// they were opened for.
void TFormEstGT::ajustarEstado()
{
    const bool produto = m_edicao.produto() > 0;
    tbAlterar->setEnabled(produto && !m_editando);
    tbExcluir->setEnabled(produto && !m_editando && !m_edicao.linhas().isEmpty());
    tbBuscar->setEnabled(!m_editando);
    tbSair->setEnabled(!m_editando);
    tbGravar->setEnabled(m_editando);
    EditAux->setEnabled(!m_editando);
    GroupEntrada->setEnabled(m_editando);
    // Outside editing the entry line is emptied, so a half-typed pair does not survive a save or a
    // cancel.
    if (!m_editando) limparEntrada();
}

void TFormEstGT::limparEntrada()
{
    for (QLineEdit *e : {Edit1, Edit2, Edit3, EditGTDes}) e->clear();
}

void TFormEstGT::tbBuscarClick()
{
    bool ok = false;
    const int procod = EditAux->text().trimmed().toInt(&ok);
    // Empty or non-numeric text fails the conversion and skips the query. In either case the
    // product opened before, if there is one, stays open.
    if (!ok || !ExisteRegistro(QStringLiteral("select procod from pro where procod = :0"), procod)) {
        MostrarMensagem(QStringLiteral("Produto não encontrado."), tmAdvertencia);
        return;
    }
    // From here on the other actions take the product from m_edicao.produto(), not from the text
    // in EditAux.
    m_edicao.Abrir(EmpresaAtual, procod);
    EditProDes->setText(m_edicao.descricaoProduto());
    mostrarLinhas();
    ajustarEstado();
}

void TFormEstGT::tbAlterarClick()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    if (m_edicao.produto() <= 0) return;
    m_editando = true;
    ajustarEstado();
    Edit1->setFocus();
}

void TFormEstGT::VerificarParExistente()
{
    // Both states are needed before a pair can be looked up, so an incomplete one is passed over
    // quietly; GravarLinha is where empty fields are reported.
    if (!m_editando || m_verificando || Edit1->text().trimmed().isEmpty() || Edit2->text().trimmed().isEmpty()) return;
    const int i = m_edicao.IndicePar(Edit1->text(), Edit2->text());
    if (i < 0) return;
    // The question takes the focus from Edit2, which emits editingFinished again and would
    // re-enter this method. The flag stops that, and it is lowered last because Edit3->setFocus()
    // below can emit the signal too.
    m_verificando = true;
    const QString escolha = PerguntarRegistroExistente();
    // Altering only loads the stored group into the entry line; the row changes when Enter in
    // Edit3 calls GravarLinha. Any answer other than altering or excluding leaves the rows alone
    // and empties the line.
    if (escolha == QLatin1String("mrAlterar")) {
        Edit3->setText(QString::number(m_edicao.linhas()[i].gtcod));
        EditGTDes->setText(m_edicao.linhas()[i].gtdes);
        Edit3->setFocus();
    } else {
        // Removes the row from memory only; the database is not written until tbGravarClick.
        if (escolha == QLatin1String("mrExcluir")) m_edicao.ExcluirLinha(Edit1->text(), Edit2->text());
        mostrarLinhas();
        limparEntrada();
        Edit1->setFocus();
    }
    m_verificando = false;
}

void TFormEstGT::GravarLinha()
{
    if (!m_editando) return;
    try {
        m_edicao.GravarLinha(Edit1->text(), Edit2->text(), Edit3->text());
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        // After a refusal the focus goes to the first empty state, else to the group. With origin
        // SP and no destination it lands on Edit2; with both states filled it lands on Edit3, even
        // if a state caused the refusal.
        QLineEdit *vazio = Edit1->text().trimmed().isEmpty() ? Edit1 : Edit2->text().trimmed().isEmpty() ? Edit2 : Edit3;
        vazio->setFocus();
        return;
    }
    mostrarLinhas();
    limparEntrada();
    Edit1->setFocus();
}

void TFormEstGT::tbGravarClick()
{
    if (!exigirDireito(TDireito::Gravar)) return;
    try {
        m_edicao.Gravar(this);
    } catch (const std::exception &e) {
        TFormBase::MostrarExcecao(this, e);   // the rows stay as typed, still editing
        return;
    }
    // Reached only after a successful write. FormClose reads m_editando to learn whether the save
    // worked, so it must not be lowered earlier.
    m_editando = false;
    // Reopening replaces the typed rows with those read for the company and product.
    m_edicao.Abrir(EmpresaAtual, m_edicao.produto());
    mostrarLinhas();
    ajustarEstado();
}

void TFormEstGT::tbExcluirClick()
{
    if (!exigirDireito(TDireito::Excluir)) return;
    if (m_edicao.produto() <= 0 || m_editando) return;
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja excluir?"), tmConfirmacao) != mrYes) return;
    try {
        m_edicao.ExcluirTodos(this);
    } catch (const std::exception &e) {
        TFormBase::MostrarExcecao(this, e);
    }
    // Runs after success and failure alike, so the grid shows the product as reopened and not what
    // the deletion intended.
    m_edicao.Abrir(EmpresaAtual, m_edicao.produto());
    mostrarLinhas();
    ajustarEstado();
}

void TFormEstGT::FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift)
{
    // Escape while editing means giving up the changes, not what the base form does with it: the
    // key is zeroed before the question and the base handler is not called, whatever the answer.
    if (tecla == Qt::Key_Escape && m_editando) {
        tecla = 0;
        if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) != mrYes) return;
        m_editando = false;
        // Reopening the product is what discards the rows typed in memory.
        m_edicao.Abrir(EmpresaAtual, m_edicao.produto());
        mostrarLinhas();
        ajustarEstado();
        return;
    }
    TFormBase::FormKeyDown(sender, tecla, shift);
}

// tbSair is disabled while editing, so the question serves the other ways of closing the window.
// Cancel keeps it open, yes tries to save, and any other answer closes without writing the rows.
void TFormEstGT::FormClose(QObject *sender, TAcaoFechar &acao)
{
    if (m_editando) {
        const int r = MostrarMensagem(QStringLiteral("Deseja salvar alterações antes de sair?"), tmGravacao);
        if (r == mrCancel) {
            acao = TAcaoFechar::caNone;
            return;
        }
        if (r == mrYes) {
            tbGravarClick();
            // Still editing means the save was refused for lack of permission or failed, so the
            // window stays open with the typed rows.
            if (m_editando) {
                acao = TAcaoFechar::caNone;
                return;
            }
        }
    }
    TFormBase::FormClose(sender, acao);
}
