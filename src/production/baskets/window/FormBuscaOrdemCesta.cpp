/*
 * Lets the user find a production order by typing straight into the grid and returns the order
 * chosen. The grid's keys reach Teclar through eventFilter, which extends or shortens m_digitado,
 * turns it into a pattern for the current column and calls Pesquisar. Title clicks, check boxes
 * and the two code filters also end in Pesquisar, which reruns the statement and refills the grid.
 * m_opcods holds the order code of each row in grid order, and Escolher reads the choice from it.
 * The entry and swap uses of the dialog share this code and differ by m_daEntrada.
 */
#include "production/baskets/window/FormBuscaOrdemCesta.h"

#include "framework/core/Aplicacao.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/input/RotinaTecla.h"
#include "framework/search/CriadorLookup.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/search/PadraoPesquisa.h"
#include "framework/session/RegistroUsuarioLogado.h"
#include "framework/session/Sessao.h"
#include "framework/text/TextoVariant.h"
#include "production/baskets/window/GradeCesta.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <tuple>

// The mode is fixed for the life of the dialog: it sets the object name, whether the search goes
// by description, whether cbPossuiProposta is visible and which column is current at the start.
// The employee is read once here; the check box later decides whether the list is limited to that
// person's proposals.
TFormBuscaOrdemCesta::TFormBuscaOrdemCesta(bool daEntrada, QWidget *pai) : QDialog(pai), m_daEntrada(daEntrada)
{
    setObjectName(daEntrada ? QStringLiteral("FormCestaEPBusca") : QStringLiteral("FormCestaTrocaBusca"));
    setWindowTitle(QStringLiteral("Busca Ordem de Produção"));
    m_filtros.pesquisaDescricao = !daEntrada;
    m_filtros.funcionario = FuncionarioUsuarioLogado();
    auto *l = new QVBoxLayout(this);
    auto *f = new QGridLayout;
    // Builds one filter row and stores the widgets in the members passed by reference. The other
    // object names are cut from nome, which must be "Edit", three letters and "Cod": "EditProCod"
    // gives "bbPro" for the button and "EditProDes" for the description.
    const auto codigo = [this, f](int linha, const QString &rotulo, QLineEdit *&cod, QToolButton *&botao, QLineEdit *&des, const char *nome) {
        f->addWidget(new QLabel(rotulo, this), linha, 0);
        cod = EditCesta(this, nome, 9);
        botao = new QToolButton(this);
        botao->setObjectName(QStringLiteral("bb") + QString::fromLatin1(nome).mid(4, 3));
        botao->setText(QStringLiteral("..."));
        des = EditCesta(this, (QByteArray(nome).replace("Cod", "Des")).constData(), 0, true);
        f->addWidget(cod, linha, 1);
        f->addWidget(botao, linha, 2);
        f->addWidget(des, linha, 3);
    };
    codigo(0, QStringLiteral("Cesta"), EditProCod, bbPro, EditProDes, "EditProCod");
    codigo(1, QStringLiteral("Cliente"), EditCliCod, bbCli, EditCliDes, "EditCliCod");
    cbPossuiProposta = new QCheckBox(QStringLiteral("Possui proposta"), this);
    cbPossuiProposta->setObjectName(QStringLiteral("cbPossuiProposta"));
    cbPossuiProposta->setChecked(true);
    // Hidden in the swap, where Pesquisar asks for orders with a proposal whatever the box says.
    cbPossuiProposta->setVisible(daEntrada);
    cbMinhasPropostas = new QCheckBox(QStringLiteral("Minhas propostas"), this);
    cbMinhasPropostas->setObjectName(QStringLiteral("cbMinhasPropostas"));
    cbMinhasPropostas->setChecked(true);
    f->addWidget(cbPossuiProposta, 0, 4);
    f->addWidget(cbMinhasPropostas, 1, 4);
    l->addLayout(f);
    QStringList titulos;
    for (const ColunaBuscaOrdemCesta &c : ColunasBuscaOrdemCesta()) titulos << QString::fromUtf8(c.titulo);
    DBGrid1 = CriarGradeCesta(this, "DBGrid1", titulos);
    // Single cells are selected instead of rows because the current column matters here: it is the
    // one that typing searches.
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectItems);
    DBGrid1->setStyleSheet(QStringLiteral("QTableWidget { background: palette(tool-tip-base); }"));
    // Keys pressed in the grid go through eventFilter first; without this the table would use them
    // for its own keyboard search.
    DBGrid1->installEventFilter(this);
    l->addWidget(DBGrid1, 1);
    auto *rodape = new QHBoxLayout;
    PainelBusca = new QLabel(this);
    PainelBusca->setObjectName(QStringLiteral("PainelBusca"));
    rodape->addWidget(PainelBusca, 1);
    BtnFechar = new QPushButton(QStringLiteral("&Fechar"), this);
    BtnFechar->setObjectName(QStringLiteral("BtnFechar"));
    rodape->addWidget(BtnFechar);
    l->addLayout(rodape);
    resize(900, 480);

    connect(BtnFechar, &QPushButton::clicked, this, &QDialog::reject);
    // Orders without a proposal cannot be narrowed to one's own proposals, so the second box is
    // unticked and disabled along with the first. Its setChecked does not emit clicked, so the
    // list is queried once and not twice.
    connect(cbPossuiProposta, &QCheckBox::clicked, this, [this](bool marcado) {
        cbMinhasPropostas->setChecked(marcado);
        cbMinhasPropostas->setEnabled(marcado);
        m_digitado.clear();
        ExecutarTratandoExcecao([this] { Pesquisar(); });
    });
    connect(cbMinhasPropostas, &QCheckBox::clicked, this, [this] {
        m_digitado.clear();
        ExecutarTratandoExcecao([this] { Pesquisar(); });
    });
    connect(DBGrid1, &QTableWidget::cellDoubleClicked, this, [this] { Escolher(); });
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { ClicarTitulo(c); });
    // Moving up or down keeps the caption. Only a change of column makes it name the column
    // entered.
    connect(DBGrid1, &QTableWidget::currentCellChanged, this, [this](int, int coluna, int, int anterior) {
        if (coluna != anterior) {
            m_colunaEntrada = true;
            mostrarBusca();
        }
    });
    // the filters: a code found or chosen reruns the list with the typed text
    for (auto [cod, botao, des, descrever, listar] :
         {std::tuple{EditProCod, bbPro, EditProDes, SQLDescreverCestaBusca(), SQLListarCestaBusca()},
          std::tuple{EditCliCod, bbCli, EditCliDes, SQLDescreverClienteBusca(), SQLListarClienteBusca()}}) {
        // The init captures are needed because structured bindings cannot be captured by plain
        // name before C++20.
        connect(botao, &QToolButton::clicked, this, [this, cod = cod, botao = botao] {
            // Searched for at the moment of the click, since the lookup is linked only after these
            // connections are made. A field without one is simply ignored.
            auto *lk = cod->findChild<TCriadorLookup *>();
            ExecutarTratandoExcecao([this, lk, botao] {
                if (lk && lk->Pesquisar(botao)) pesquisarComTexto();
            });
        });
        connect(cod, &QLineEdit::editingFinished, this, [this, cod = cod] {
            auto *lk = cod->findChild<TCriadorLookup *>();
            // editingFinished also comes when the field is left untouched; stopping here spares a
            // query on each Tab through the filters.
            if (!lk || !lk->CodigoAlterado()) return;
            ExecutarTratandoExcecao([this, lk, cod] {
                // An emptied field skips the lookup and reruns the list, where the empty text
                // becomes code 0. A code that is not found leaves the list alone.
                if (cod->text().trimmed().isEmpty() || lk->Pesquisar(cod)) pesquisarComTexto();
            });
        });
        // Linked last: Qt calls slots in the order they were connected, so the handler above asks
        // CodigoAlterado before any handler this call adds to the same signal.
        VincularLookupCodigo(cod, botao, descrever, listar, {des});
    }
    mostrarBusca();
}

// Runs at each showing, so a dialog shown again gets fresh rows. The steps depend on their order:
// the query makes the rows, then a cell can become current, and m_colunaEntrada is reset last
// because setCurrentCell may set it through the signal. The caption thus starts as "CÓDIGO" in
// both modes.
void TFormBuscaOrdemCesta::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    m_digitado.clear();
    ExecutarTratandoExcecao([this] { Pesquisar(); });
    DBGrid1->setFocus();
    if (DBGrid1->rowCount() > 0) DBGrid1->setCurrentCell(0, m_daEntrada ? 0 : 1);
    m_colunaEntrada = false;
    mostrarBusca();
}

// Names the current column only once the user has entered one; until then, or with no current cell
// (-1), it says "CÓDIGO". With "12" typed at that stage the label reads "Busca por CÓDIGO:12".
void TFormBuscaOrdemCesta::mostrarBusca()
{
    const int c = DBGrid1->currentColumn();
    const QString titulo = c >= 0 && m_colunaEntrada ? QString::fromUtf8(ColunasBuscaOrdemCesta()[c].titulo).toUpper()
                                                           : QStringLiteral("CÓDIGO");
    PainelBusca->setText(QStringLiteral("Busca por ") + titulo + QStringLiteral(":") + m_digitado);
}

// Used when a code filter changes. The typed text is searched anywhere in the value: "12" becomes
// "%12%" and no text becomes "%%". The column stays the one last set in m_filtros.
void TFormBuscaOrdemCesta::pesquisarComTexto()
{
    m_filtros.padrao = QStringLiteral("%") + m_digitado + QStringLiteral("%");
    Pesquisar();
}

// Reads the check boxes and codes afresh each time, but takes the pattern, column and direction as
// they stand in m_filtros, so callers set those first. An empty code field converts to 0.
void TFormBuscaOrdemCesta::Pesquisar()
{
    m_filtros.somenteComProposta = !m_daEntrada || cbPossuiProposta->isChecked();
    m_filtros.minhasPropostas = cbMinhasPropostas->isChecked();
    m_filtros.cesta = EditProCod->text().trimmed().toInt();
    m_filtros.cliente = EditCliCod->text().trimmed().toInt();
    const TFiltroSQL s = SQLBuscaOrdemCesta(m_filtros, EmpresaAtual);
    auto q = AbrirConsulta(s.sql, QVariant(s.valores));
    QList<QStringList> linhas;
    // Filled in step with the rows, so index r is the order in grid row r. It is cleared only
    // after the query has opened; if opening throws, the old codes still match the old rows.
    m_opcods.clear();
    for (; !q->eof(); q->proximo()) {
        m_opcods << q->inteiro(QStringLiteral("opcod"));
        const QDateTime h = q->dataHora(QStringLiteral("cbpropcadhorario"));
        // An order without a proposal has a null cbpropcod and shows an empty cell, not a 0.
        linhas << QStringList{q->nulo(QStringLiteral("cbpropcod")) ? QString() : QString::number(q->inteiro(QStringLiteral("cbpropcod"))),
                              QString::number(q->inteiro(QStringLiteral("opcod"))),
                              TextoDataLista(h, QStringLiteral("dd/MM/yyyy hh:mm")),
                              q->texto(QStringLiteral("cbpropdes")),
                              DinheiroCesta(q->decimal(QStringLiteral("cbpropvl"))),
                              DinheiroCesta(q->decimal(QStringLiteral("cbproppercdesc"))),
                              DinheiroCesta(q->decimal(QStringLiteral("cbpropvlven"))),
                              QString::number(q->inteiro(QStringLiteral("qtitens"))),
                              q->texto(QStringLiteral("cliente")),
                              q->texto(QStringLiteral("vendedor"))};
    }
    // Remembered before the refill and restored on the first row, because the next key typed
    // searches the current column. Losing it would move the search to another column in the middle
    // of a word.
    const int coluna = DBGrid1->currentColumn();
    PreencherGradeCesta(DBGrid1, linhas, {0, 1, 4, 5, 6, 7});
    QFont negrito = DBGrid1->font();
    negrito.setBold(true);
    // Column 6 is cbpropvlven; a column inserted before it shifts this index and the list of
    // numeric columns above.
    for (int r = 0; r < DBGrid1->rowCount(); ++r) DBGrid1->item(r, 6)->setFont(negrito);
    if (coluna >= 0 && DBGrid1->rowCount() > 0) DBGrid1->setCurrentCell(0, coluna);
}

void TFormBuscaOrdemCesta::SelecionarColuna(int coluna)
{
    if (DBGrid1->rowCount() > 0) DBGrid1->setCurrentCell(qMax(0, DBGrid1->currentRow()), coluna);
    else DBGrid1->setCurrentCell(-1, coluna);
}

// Handles one key. Enter chooses and Escape closes, both without a search; backspace and accepted
// characters change the typed text and rerun the list.
void TFormBuscaOrdemCesta::Teclar(QChar tecla)
{
    // With no current cell Qt reports -1, which would be an invalid index into the columns; column
    // 0 is used instead.
    const int c = qMax(0, DBGrid1->currentColumn());
    const char tipo = ColunasBuscaOrdemCesta()[c].tipo;
    if (tecla == u'\r') {
        Escolher();
        return;
    }
    if (tecla == QChar(27)) {
        reject();
        return;
    }
    if (tecla == u'\b') {
        // On an empty text chop does nothing, and the search still runs.
        m_digitado.chop(1);
    } else {
        const QChar k = FiltrarTeclaBuscaOrdemCesta(tecla, tipo);
        // A null character means the key does not suit the column's type and is dropped. A space
        // is refused only as the first character, so typing " a b" leaves "a b".
        if (k.isNull() || (k == u' ' && m_digitado.isEmpty())) return;
        m_digitado += k;
    }
    // the column typed in becomes the one searched (the swap always searches the description)
    m_filtros.coluna = c;
    m_colunaEntrada = true;
    // Built from the whole text typed so far, with the column's type and field name, and stored
    // before Pesquisar reads it.
    m_filtros.padrao = PadraoPesquisa(m_digitado, tipo == 'T', QString::fromLatin1(ColunasBuscaOrdemCesta()[c].campo));
    mostrarBusca();
    ExecutarTratandoExcecao([this] { Pesquisar(); });
}

// Clicking the column already in use reverses the order; another column starts ascending. From
// column 3 ascending, a click on 3 gives descending and a click on 5 gives ascending.
void TFormBuscaOrdemCesta::ClicarTitulo(int coluna)
{
    // Must come before the new column is stored, or the comparison would hold on each click and
    // the order would flip every time.
    m_filtros.descendente = m_filtros.coluna == coluna ? !m_filtros.descendente : false;
    m_filtros.coluna = coluna;
    SelecionarColuna(coluna);
    mostrarBusca();
    ExecutarTratandoExcecao([this] { Pesquisar(); });
    // Gives the keyboard back to the grid, so typing goes on searching after the click.
    DBGrid1->setFocus();
}

// With rows but no current one the first is taken; with an empty list nothing happens and the
// dialog stays open. The result is stored before accept, so it is ready when the dialog returns.
void TFormBuscaOrdemCesta::Escolher()
{
    const int r = DBGrid1->currentRow();
    if (m_opcods.isEmpty()) return;
    m_escolhido = m_opcods.value(r < 0 ? 0 : r);
    m_escolheu = true;
    accept();
}

// Returning true consumes the key, so neither the table nor the dialog acts on it a second time.
// Key_Enter is the one on the numeric keypad.
bool TFormBuscaOrdemCesta::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == DBGrid1 && evento->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(evento);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            Teclar(u'\r');
            return true;
        }
        if (k->key() == Qt::Key_Escape) {
            Teclar(QChar(27));
            return true;
        }
        if (k->key() == Qt::Key_Backspace) {
            Teclar(u'\b');
            return true;
        }
        const QString t = k->text();
        // Arrows and Tab give no printable character and Ctrl+C gives a control character, so they
        // fall through to the grid's normal handling.
        if (t.size() == 1 && t[0].isPrint()) {
            Teclar(t[0]);
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}
