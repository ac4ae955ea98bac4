/*
 * Keeps the order's instalments in m_parcelas and uses the grid as a picture of that list. A
 * change by generation, typing, insertion or deletion goes into the vector first, and Mostrar then
 * rebuilds the whole grid and both total labels from it. Cell edits come back through
 * CelulaAlterada, which Mostrar silences with m_mostrando while it fills the cells. The actions
 * that alter instalments one by one or generate them test m_editavel themselves, because clicks
 * and keys still arrive while the grid is read-only. m_total is the amount being split and is set
 * from outside through DefinirTotal.
 */
#include "sales/orders/PainelPlanoNegociado.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/search/ControlesCodigo.h"
#include "framework/search/CriadorLookup.h"
#include "framework/search/EventoSQLLookup.h"
#include "framework/search/PesquisarCodigo.h"
#include "sales/orders/GradeConsultaPedido.h"
#include "sales/orders/PoliticaPVI.h"

#include <QApplication>
#include <QDate>
#include <QKeyEvent>
#include <QToolButton>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// The order is shared with the header labels, the textos array and the column count of 6 in
// Mostrar, so a new column must be added in all of them.
enum ColunaParcela { cpParcela = 0, cpCobranca, cpDescricao, cpVencimento, cpValor, cpExcluir };

// Codes of 0 or below mean no charge type and skip the database. Any other code costs one query
// per call, so Mostrar runs one for each row that has a charge type.
QString DescricaoCobranca(int cobranca)
{
    return cobranca > 0 ? ValorTexto(SelecionarValor(SQLDescricaoCobrancaParcela(), cobranca)) : QString();
}

QString DinheiroParcela(const Decimal &d) { return d.paraTextoBR(2); }
} // namespace

TPainelPlanoNegociado::TPainelPlanoNegociado(QWidget *pai) : QWidget(pai)
{
    auto *l = new QVBoxLayout(this);
    m_grupoGeracao = new QWidget(this);
    m_grupoGeracao->setObjectName(QStringLiteral("GroupBoxGeracao"));
    auto *g = new QGridLayout(m_grupoGeracao);
    g->setContentsMargins(0, 0, 0, 0);
    auto edit = [this](const char *nome, int largura) {
        auto *e = new QLineEdit(m_grupoGeracao);
        e->setObjectName(QString::fromLatin1(nome));
        e->setMaximumWidth(largura);
        return e;
    };
    EditCobCod = edit("EditCobCod", 70);
    EditPlpgNumParc = edit("EditPlpgNumParc", 50);
    EditDtVenc = edit("EditDtVenc", 90);
    EditIntervalo = edit("EditIntervalo", 50);
    // Nine digits stay below the int limit (999999999 against 2147483647), so the toInt calls on
    // these edits cannot overflow.
    EditCobCod->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,9}")), EditCobCod));
    EditPlpgNumParc->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,3}")), EditPlpgNumParc));
    EditIntervalo->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,4}")), EditIntervalo));
    // With this mask an empty edit still returns its slashes as text. Qt also holds back
    // returnPressed until all the digits are filled in, so Enter on a half-typed date does not
    // reach Gerar.
    EditDtVenc->setInputMask(QStringLiteral("99/99/9999;_"));
    // The array copies the pointers, so it has to come after the edits are created. Its order is
    // the order of the columns on screen.
    const struct {
        const char *rotulo;
        QLineEdit *e;
    } campos[] = {{"Cobrança", EditCobCod}, {"Qt. Parcelas", EditPlpgNumParc}, {"Intervalo", EditIntervalo}, {"Dt. Venc.", EditDtVenc}};
    EditCobDes = CriarEditDescricao(m_grupoGeracao, QStringLiteral("EditCobDes"));
    EditCobDes->setMinimumWidth(150);
    QToolButton *bbCob = CriarBotaoLista(m_grupoGeracao, QStringLiteral("bbCob"));
    bbCob->setEnabled(true);
    auto *linhaCobranca = new QHBoxLayout;
    linhaCobranca->setSpacing(2);
    linhaCobranca->addWidget(EditCobCod);
    linhaCobranca->addWidget(bbCob);
    linhaCobranca->addWidget(EditCobDes, 1);
    int c = 0;
    for (const auto &f : campos) {
        g->addWidget(new QLabel(QString::fromUtf8(f.rotulo), m_grupoGeracao), 0, c);
        // The charge code shares its grid column with the list button and the description, so its
        // row layout goes in instead of the bare edit.
        if (f.e == EditCobCod) g->addLayout(linhaCobranca, 1, c++);
        else g->addWidget(f.e, 1, c++);
    }
    // After four fields c is 4, an empty column that takes the spare width and keeps the fields
    // packed to the left.
    g->setColumnStretch(c, 1);
    l->addWidget(m_grupoGeracao);
    // Requests other than description or list get an empty SQL text.
    TCriadorLookup::Create(EditCobCod, {EditCobDes}, bbCob, [](QWidget *, int tipo, QString &sql) {
        sql = tipo == slDescricao ? SQLDescricaoCobrancaParcela() : tipo == slLista ? SQLListaCobrancaParcela() : QString();
    });
    m_codigoLista = new QLineEdit(this);
    m_codigoLista->setVisible(false);
    m_descricaoLista = new QLineEdit(this);
    m_descricaoLista->setVisible(false);
    DBGridPvPlpg = CriarGradeConsulta(this, QStringLiteral("DBGridPvPlpg"));
    DBGridPvPlpg->setSelectionBehavior(QAbstractItemView::SelectItems);
    l->addWidget(DBGridPvPlpg, 1);
    auto *tot = new QHBoxLayout;
    LabelTotalLancado = new QLabel(this);
    LabelDiferenca = new QLabel(this);
    tot->addWidget(LabelTotalLancado);
    tot->addWidget(LabelDiferenca);
    tot->addStretch();
    l->addLayout(tot);

    connect(EditDtVenc, &QLineEdit::returnPressed, this, &TPainelPlanoNegociado::Gerar);
    connect(EditPlpgNumParc, &QLineEdit::editingFinished, this, &TPainelPlanoNegociado::SairQtdeParcelas);
    // cellChanged fires for cells set by code as well as for cells typed by the user, which is why
    // Mostrar raises m_mostrando.
    connect(DBGridPvPlpg, &QTableWidget::cellChanged, this, &TPainelPlanoNegociado::CelulaAlterada);
    connect(DBGridPvPlpg, &QTableWidget::cellClicked, this, [this](int linha, int coluna) {
        if (coluna == cpExcluir) ExcluirParcela(linha);
    });
    DBGridPvPlpg->installEventFilter(this);
    // Passing this as the context object ends the connection with the panel. The application
    // object outlives it, and the lambda would otherwise run on a destroyed panel.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *antes, QWidget *depois) {
        // only a move inside the window: a list opened from the group keeps what was typed
        if (antes && depois && m_grupoGeracao->isAncestorOf(antes) && !m_grupoGeracao->isAncestorOf(depois) && depois->window() == window())
            SairGrupoGeracao();
    });
    // Must stay after the widgets are built, since it touches the edits, the button and the grid.
    DefinirEditavel(false);
}

void TPainelPlanoNegociado::Carregar(std::vector<ParcelaNegociada> parcelas)
{
    m_parcelas = std::move(parcelas);
    Mostrar();
}

// Only the difference label follows a new total. Existing instalment values are not split again
// here.
void TPainelPlanoNegociado::DefinirTotal(const Decimal &total)
{
    m_total = total;
    Mostrar();
}

// The button is looked up by its object name because no member holds it, so renaming it in the
// constructor would leave it out of this switch without an error.
void TPainelPlanoNegociado::DefinirEditavel(bool editavel)
{
    m_editavel = editavel;
    for (QLineEdit *e : {EditCobCod, EditDtVenc, EditPlpgNumParc, EditIntervalo}) e->setEnabled(editavel);
    if (auto *b = m_grupoGeracao->findChild<QToolButton *>(QStringLiteral("bbCob"))) b->setEnabled(editavel);
    DBGridPvPlpg->setEditTriggers(editavel ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed
                                           : QAbstractItemView::NoEditTriggers);
}

void TPainelPlanoNegociado::Mostrar()
{
    // Each setItem below emits cellChanged. Without this flag CelulaAlterada would treat the fill
    // as typing and call Mostrar again from inside the loop.
    m_mostrando = true;
    // clear also drops the headers and the current cell. The headers are set again below, and
    // callers that need a current cell set it after Mostrar returns.
    DBGridPvPlpg->clear();
    DBGridPvPlpg->setColumnCount(6);
    DBGridPvPlpg->setHorizontalHeaderLabels({QStringLiteral("Parcela"), QStringLiteral("Cobrança"), QStringLiteral("Descrição"),
                                             QStringLiteral("Vencimento"), QStringLiteral("Valor"), QString()});
    DBGridPvPlpg->setRowCount(int(m_parcelas.size()));
    for (int i = 0; i < int(m_parcelas.size()); ++i) {
        const ParcelaNegociada &p = m_parcelas[size_t(i)];
        // One text per column in enum order. A charge type of 0 and an invalid due date both show
        // as blank cells.
        const QString textos[] = {QString::number(p.numero), p.cobranca > 0 ? QString::number(p.cobranca) : QString(), DescricaoCobranca(p.cobranca),
                                  p.vencimento.toString(QStringLiteral("dd/MM/yyyy")), DinheiroParcela(p.valor), QStringLiteral(" X ")};
        for (int c = 0; c < 6; ++c) {
            auto *item = new QTableWidgetItem(textos[c]);
            // The columns left editable are charge type, due date and value, the same three that
            // CelulaAlterada handles.
            if (c == cpParcela || c == cpDescricao || c == cpExcluir) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            if (c == cpExcluir) item->setForeground(Qt::red);
            if (c == cpValor) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            DBGridPvPlpg->setItem(i, c, item);
        }
    }
    const Decimal lancado = TotalLancado(m_parcelas);
    LabelTotalLancado->setText(QStringLiteral("Total Lançado: ") + DinheiroParcela(lancado));
    // With a total of 300.00 and 250.00 entered this shows 50.00. It turns negative when the
    // instalments exceed the total.
    LabelDiferenca->setText(QStringLiteral("Diferença:") + DinheiroParcela(m_total - lancado));
    m_mostrando = false;
}

void TPainelPlanoNegociado::SairQtdeParcelas()
{
    if (!m_editavel) return;
    // The slashes of the mask are removed first, otherwise an empty date would never count as
    // empty.
    if (EditDtVenc->text().remove(QLatin1Char('/')).trimmed().isEmpty())
        EditDtVenc->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    if (EditIntervalo->text().trimmed().isEmpty()) EditIntervalo->setText(QStringLiteral("30"));
}

// Replaces the whole list, including values typed by hand. A total of 300.00 in 3 instalments with
// an interval of 30 gives 100.00 each, due 0, 30 and 60 days after the first date.
void TPainelPlanoNegociado::Gerar()
{
    if (!m_editavel) return;
    bool ok = false;
    int intervalo = EditIntervalo->text().toInt(&ok);
    // The default covers only text that is not a number, such as an empty edit. A typed 0 is kept
    // and puts every instalment on the first date.
    if (!ok) intervalo = 30;
    // Text that is no real date gives an invalid QDate, and the instalments then carry no due date
    // until one is typed in the grid.
    const QDate primeiro = QDate::fromString(EditDtVenc->text(), QStringLiteral("dd/MM/yyyy"));
    m_parcelas = GerarParcelasNegociadas(EditPlpgNumParc->text().toInt(), EditCobCod->text().toInt(), primeiro, intervalo, m_total);
    // Clears the edits, so it must come after they have been read above.
    SairGrupoGeracao();
    Mostrar();
}

void TPainelPlanoNegociado::SairGrupoGeracao()
{
    for (QLineEdit *e : {EditCobCod, EditCobDes, EditDtVenc, EditPlpgNumParc, EditIntervalo}) e->clear();
}

void TPainelPlanoNegociado::NovaParcela()
{
    if (!m_editavel) return;
    m_parcelas.push_back(NovaParcelaNegociada(m_parcelas));
    Mostrar();
    // The row just added is the last one. The cursor goes to the charge type, the first cell the
    // user can fill.
    DBGridPvPlpg->setCurrentCell(int(m_parcelas.size()) - 1, cpCobranca);
}

bool TPainelPlanoNegociado::ListarCobranca(int linha)
{
    if (!m_editavel || linha < 0 || linha >= int(m_parcelas.size())) return false;
    // Emptied so that a code left from an earlier choice is not taken as the answer when this list
    // is closed without one.
    m_codigoLista->clear();
    m_descricaoLista->clear();
    PesquisarCodigoSemFonte({m_codigoLista}, {m_descricaoLista}, SQLListaCobrancaParcela(), false);
    // a list closed without a choice keeps the cell as it was (the code typed or held
    // before), and the user stays in it
    const int escolhida = m_codigoLista->text().toInt();
    const bool escolheu = escolhida > 0;
    if (escolheu) m_parcelas[size_t(linha)].cobranca = escolhida;
    Mostrar();
    DBGridPvPlpg->setCurrentCell(linha, cpCobranca);
    DBGridPvPlpg->setFocus();
    return escolheu;
}

bool TPainelPlanoNegociado::eventFilter(QObject *objeto, QEvent *evento)
{
    // the keys of a cell being edited go to its editor, not here
    if (objeto == DBGridPvPlpg && evento->type() == QEvent::KeyPress && m_editavel) {
        auto *tecla = static_cast<QKeyEvent *>(evento);
        const int linha = DBGridPvPlpg->currentRow();
        // In an empty grid both the current row and rowCount() - 1 are -1, so Down also adds the
        // first instalment.
        if (tecla->key() == Qt::Key_Insert || (tecla->key() == Qt::Key_Down && linha == DBGridPvPlpg->rowCount() - 1)) {
            NovaParcela();
            // Returning true keeps the key from the grid, which would otherwise move the cursor
            // or, with Space, start editing the cell.
            return true;
        }
        if (tecla->key() == Qt::Key_Space && DBGridPvPlpg->currentColumn() == cpCobranca) {
            ListarCobranca(linha);
            return true;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

bool TPainelPlanoNegociado::ExcluirParcela(int linha)
{
    if (!m_editavel || linha < 0 || linha >= int(m_parcelas.size())) return false;
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja excluir essa parcela?"), tmConfirmacao) != mrYes) return false;
    // Splits the total over the remaining instalments, so values typed by hand in them are
    // overwritten.
    ExcluirParcelaNegociada(m_parcelas, linha, m_total);
    Mostrar();
    if (!m_parcelas.empty()) DBGridPvPlpg->setCurrentCell(0, cpParcela);
    return true;
}

// Takes one edited cell into the instalment of that row, then redraws so that the text typed is
// replaced by the stored value in its standard format.
void TPainelPlanoNegociado::CelulaAlterada(int linha, int coluna)
{
    if (m_mostrando || linha < 0 || linha >= int(m_parcelas.size())) return;
    ParcelaNegociada &p = m_parcelas[size_t(linha)];
    const QString texto = DBGridPvPlpg->item(linha, coluna)->text().trimmed();
    switch (coluna) {
    case cpCobranca:
        // Text that is not a number becomes 0, which has no description and opens the list. An
        // emptied cell also stores 0 but opens nothing.
        p.cobranca = texto.toInt();
        // a code that does not exist opens the list
        if (!texto.isEmpty() && DescricaoCobranca(p.cobranca).isEmpty()) {
            ListarCobranca(linha);
            // ListarCobranca has already redrawn and placed the cursor, and a second Mostrar would
            // lose that position.
            return;
        }
        break;
    // A date that does not parse is stored as invalid and the cell goes blank.
    // ValidarParcelasNegociadas refuses it for a negotiated plan.
    case cpVencimento: p.vencimento = QDate::fromString(texto, QStringLiteral("dd/MM/yyyy")); break;
    case cpValor: {
        const Decimal novo = LerNumeroDigitado(texto);
        // Retyping the same amount in another format changes the text but not the value, and must
        // not spread the later instalments again.
        if (novo == p.valor) break;
        p.valor = novo;
        RedistribuirParcelasNegociadas(m_parcelas, linha, m_total);
        break;
    }
    default: break;
    }
    Mostrar();
}
