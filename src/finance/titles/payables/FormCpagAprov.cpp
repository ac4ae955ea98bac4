/*
 * Lists payable instalments found by a filter, lets the user mark rows and correct their due date
 * or account, and approves the marked ones together. Selecionar turns Filtro() into a query and
 * fills the grid; the grid then is the working state, since Aprovar reads marks, dates and
 * accounts back from its cells. The mark cell also carries the row's keys and value in item data.
 * Two event filters handle marking and the account list, and the footer count and total are kept
 * in step with the marks. A reload discards marks and unsaved edits, and Aprovar ends with one
 * whenever it has tried to save.
 */
#include "finance/titles/payables/FormCpagAprov.h"

#include "framework/search/EscolhaSimples.h"
#include "framework/search/PesquisarCodigo.h"

#include "finance/titles/JanelaTitulos.h"

#include "framework/core/Excecao.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/session/Sessao.h"
#include "framework/text/TextoParaValor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QPushButton>
#include <QTableWidget>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace {
// Data roles stored on the ColCheck item of each row. Selecionar writes them; MarcarLinha,
// MarcarTodas and Aprovar read them, so replacing that item without setting them again loses the
// row's identity and value.
enum PapelAprov { PapelEmpresa = Qt::UserRole, PapelTitulo, PapelParcela, PapelValor };

// A space in the account column opens the account list.
class TEspacoContaAprov : public QObject {
public:
    // The grid is the parent and deletes the filter, which is why the form creates it without
    // keeping a pointer.
    TEspacoContaAprov(QTableWidget *grade, std::function<void(int)> pesquisar) : QObject(grade), m_grade(grade), m_pesquisar(std::move(pesquisar))
    {
        grade->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        // The event type is tested before the cast, because only a KeyPress may be read as a
        // QKeyEvent. Anything refused here goes on to the grid as usual.
        if (objeto != m_grade || evento->type() != QEvent::KeyPress || static_cast<QKeyEvent *>(evento)->key() != Qt::Key_Space ||
            m_grade->currentColumn() != TFormCpagAprov::ColConta || m_grade->currentRow() < 0)
            return false;
        m_pesquisar(m_grade->currentRow());
        // Consuming the space matters: the grid has AnyKeyPressed among its edit triggers and
        // would otherwise open the cell editor with it.
        return true;
    }

private:
    QTableWidget *m_grade;
    std::function<void(int)> m_pesquisar;
};

// The mark column ticks as a check box does: a click or a space on the column marks or unmarks
// the row; a double click (two presses and the double click) marks or unmarks it once.
class TMarcaAprov : public QObject {
public:
    TMarcaAprov(QTableWidget *grade, std::function<void(int)> marcar) : QObject(grade), m_grade(grade), m_marcar(std::move(marcar))
    {
        // Both objects are watched because key presses reach the table itself while mouse events
        // reach its viewport.
        grade->installEventFilter(this);
        grade->viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        if (objeto == m_grade->viewport() && (evento->type() == QEvent::MouseButtonPress || evento->type() == QEvent::MouseButtonDblClick)) {
            auto *m = static_cast<QMouseEvent *>(evento);
            // The event comes from the viewport, so its position is already in the coordinates
            // indexAt expects, with no mapping for headers.
            const QModelIndex i = m_grade->indexAt(m->position().toPoint());
            if (m->button() != Qt::LeftButton || !i.isValid() || i.column() != TFormCpagAprov::ColCheck) return false;
            // The press is consumed below, so the grid won't move its current cell by itself;
            // without this line a following space would act on the previously current cell.
            m_grade->setCurrentCell(i.row(), i.column());
            m_marcar(i.row());
            return true;
        }
        // The row test covers an empty grid, where the current row is -1.
        if (objeto == m_grade && evento->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(evento)->key() == Qt::Key_Space
            && m_grade->currentColumn() == TFormCpagAprov::ColCheck && m_grade->currentRow() >= 0) {
            m_marcar(m_grade->currentRow());
            return true;
        }
        return false;
    }

private:
    QTableWidget *m_grade;
    std::function<void(int)> m_marcar;
};

// A click on a data column's title: asks a value and finds the first row starting with it.
void BuscarColunaAprov(QTableWidget *grade, int coluna)
{
    if (grade->rowCount() == 0) return;
    const QString rotulo = grade->horizontalHeaderItem(coluna) ? grade->horizontalHeaderItem(coluna)->text() : QString();
    bool ok = false;
    const QString texto = QInputDialog::getText(grade->window(), QStringLiteral("Busca de Documentos"), QStringLiteral("Informe (o/a) ") + rotulo + u'.',
                                                QLineEdit::Normal, QString(), &ok)
                              .trimmed();
    // ok tells Cancel from an empty answer. Confirming an empty text goes on, and as every text
    // starts with it, the first row that has a cell in the column is chosen.
    if (!ok) return;
    for (int l = 0; l < grade->rowCount(); ++l)
        if (grade->item(l, coluna) && grade->item(l, coluna)->text().trimmed().startsWith(texto, Qt::CaseInsensitive)) {
            grade->setCurrentCell(l, coluna);
            return;
        }
    MostrarMensagem(QStringLiteral("Documento não encontrado."), tmInformacao);
}
}

TFormCpagAprov::TFormCpagAprov(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormCpagAprov"));
    setWindowTitle(QStringLiteral("Aprovação de Contas a Pagar"));
    // Closing destroys the window, so a pointer a caller keeps to it is no longer valid
    // afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    auto *layout = new QVBoxLayout(corpo());
    CabecalhoJanelaTitulos(corpo(), layout, QStringLiteral("APROVAÇÃO DE CONTAS A PAGAR [v26.10.30.01]"));
    auto *ferramentas = new QHBoxLayout;
    const auto botao = [this, ferramentas](const char *nome, const char *texto) { return BotaoJanelaTitulos(corpo(), ferramentas, nome, texto); };
    tbGravar = botao("tbGravar", "&Aprovar");
    // "Sair" keeps Alt+S
    tbSelecionar = botao("tbSelecionar", "Se&lecionar");
    tbSair = botao("tbSair", "&Sair");
    ferramentas->addStretch();
    layout->addLayout(ferramentas);

    auto *filtro = new QGroupBox(QStringLiteral("Filtro"), corpo());
    auto *g = new QGridLayout(filtro);
    const auto edit = [filtro](const char *nome, bool leitura = false) { return EditJanelaTitulos(QString::fromLatin1(nome), filtro, leitura); };
    // Today comes from the database, not from the workstation clock, so the default period doesn't
    // depend on how the machine is set.
    const QDate hoje = SelecionarValor(QStringLiteral("select current_date")).toDate();
    // made in the order Tab walks them: the date kind, the dates, "Qualquer Data", the codes
    ComboData = new QComboBox(filtro);
    ComboData->setObjectName(QStringLiteral("ComboData"));
    ComboData->addItems({QStringLiteral("Dt. Lançamento"), QStringLiteral("Dt. Vencimento")});
    // The default period is the last seven days up to today: opened on 15/03, it runs from 08/03
    // to 15/03.
    DTPVenc1 = new QDateEdit(hoje.addDays(-7), filtro);
    DTPVenc1->setObjectName(QStringLiteral("DTPVenc1"));
    DTPVenc2 = new QDateEdit(hoje, filtro);
    DTPVenc2->setObjectName(QStringLiteral("DTPVenc2"));
    for (QDateEdit *d : {DTPVenc1, DTPVenc2}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
    }
    CheckQData = new QCheckBox(QStringLiteral("Qualquer Data"), filtro);
    CheckQData->setObjectName(QStringLiteral("CheckQData"));
    EditTCCod = edit("EditTCCod");
    EditTCDes = edit("EditTCDes", true);
    EditNF = edit("EditNF");
    EditDoc = edit("EditDoc");
    Editnn = edit("Editnn");
    EditValorAb = edit("EditValorAb");
    EditDev = edit("EditDev");
    EditDevDes = edit("EditDevDes", true);
    EditDevFan = edit("EditDevFan", true);
    const auto lista = [filtro](const char *nome) {
        auto *b = new QToolButton(filtro);
        b->setObjectName(QString::fromLatin1(nome));
        b->setText(QStringLiteral("..."));
        return b;
    };
    bbTC = lista("bbTC");
    bbDev = lista("bbDev");
    bbUsu = lista("bbUsu");
    EditObs = edit("EditObs");
    EditUsu = edit("EditUsu");
    EditUsuDes = edit("EditUsuDes", true);
    CBOrdem = new QComboBox(filtro);
    CBOrdem->setObjectName(QStringLiteral("CBOrdem"));
    CBOrdem->addItems({QStringLiteral("D.Vencimento"), QStringLiteral("Parceiro"), QStringLiteral("Valor"), QStringLiteral("N.Fiscal"), QStringLiteral("Doc/Cheque")});
    CBCresc = new QCheckBox(QStringLiteral("Crescente"), filtro);
    CBCresc->setObjectName(QStringLiteral("CBCresc"));
    CBCresc->setChecked(true);
    g->addWidget(ComboData, 0, 0);
    g->addWidget(DTPVenc1, 0, 1);
    g->addWidget(DTPVenc2, 0, 2);
    g->addWidget(CheckQData, 0, 3);
    g->addWidget(new QLabel(QStringLiteral("Cobrança"), filtro), 1, 0);
    const auto codigo = [filtro](QLineEdit *e, QToolButton *b) {
        auto *w = new QWidget(filtro);
        auto *h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(e);
        h->addWidget(b);
        return w;
    };
    g->addWidget(codigo(EditTCCod, bbTC), 1, 1);
    g->addWidget(EditTCDes, 1, 2, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Parceiro"), filtro), 2, 0);
    g->addWidget(codigo(EditDev, bbDev), 2, 1);
    g->addWidget(EditDevDes, 2, 2);
    g->addWidget(EditDevFan, 2, 3);
    g->addWidget(new QLabel(QStringLiteral("Usuário de lançamento"), filtro), 3, 0);
    g->addWidget(codigo(EditUsu, bbUsu), 3, 1);
    g->addWidget(EditUsuDes, 3, 2, 1, 2);
    int c = 4;
    for (auto [rotulo, e] : {std::pair<const char *, QLineEdit *>{"N.Fiscal", EditNF}, {"Doc/Cheque", EditDoc}, {"N.Número", Editnn},
                             {"Valor", EditValorAb}, {"Obs.", EditObs}}) {
        // Three fields go in each pair of columns, label then edit. c = 4, 5 and 6 give rows 0 to
        // 2 in columns 4 and 5; c = 7 gives (7 - 4) % 3 = row 0 and 4 + 2 * 1 = column 6, with its
        // edit in column 7. Row 3 stays free for the ordering controls. A sixth field would still
        // fit, while a seventh would open a new pair of columns.
        g->addWidget(new QLabel(QString::fromUtf8(rotulo), filtro), (c - 4) % 3, 4 + 2 * ((c - 4) / 3));
        g->addWidget(e, (c - 4) % 3, 5 + 2 * ((c - 4) / 3));
        ++c;
    }
    g->addWidget(CBOrdem, 3, 4);
    g->addWidget(CBCresc, 3, 5);
    layout->addWidget(filtro);

    auto *documentos = new QGroupBox(QStringLiteral("Documentos a Renegociar"), corpo());
    auto *ld = new QVBoxLayout(documentos);
    DBGrid1 = new QTableWidget(0, NumColunas, documentos);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    // Labels are assigned by position while cells are filled through the Col constants, so a
    // change in the column order has to be made in both.
    DBGrid1->setHorizontalHeaderLabels({QStringLiteral("X"), QStringLiteral("D.Compet"), QStringLiteral("N.Fiscal"), QStringLiteral("Serie"),
                                        QStringLiteral("Parceiro"), QStringLiteral("D.Venc"), QStringLiteral("Valor"), QStringLiteral("Parc."),
                                        QStringLiteral("Cobrança"), QStringLiteral("Cód"), QStringLiteral("Conta")});
    DBGrid1->verticalHeader()->hide();
    // These triggers act only on items that keep the editable flag, which Selecionar leaves on the
    // due date and the account code.
    DBGrid1->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    ld->addWidget(DBGrid1);
    layout->addWidget(documentos, 1);
    auto *status = new QHBoxLayout;
    StatusQtde = new QLabel(QStringLiteral("00"), corpo());
    StatusQtde->setObjectName(QStringLiteral("StatusQtde"));
    StatusValor = new QLabel(QStringLiteral("00,00"), corpo());
    StatusValor->setObjectName(QStringLiteral("StatusValor"));
    status->addWidget(new QLabel(QStringLiteral("Qt Doc. selecionados"), corpo()));
    status->addWidget(StatusQtde);
    status->addWidget(new QLabel(QStringLiteral("Valor Tot. Doc selecionados:"), corpo()));
    status->addWidget(StatusValor);
    status->addStretch();
    layout->addLayout(status);

    connect(tbSelecionar, &QPushButton::clicked, this, &TFormCpagAprov::Selecionar);
    // approving alters the pending instalments
    protegerAcao(tbGravar, TDireito::Alterar);
    connect(tbGravar, &QPushButton::clicked, this, [this] { Aprovar(); });
    connect(tbSair, &QPushButton::clicked, this, &QWidget::close);
    new TMarcaAprov(DBGrid1, [this](int l) { MarcarLinha(l); });
    // A header click never sorts: the mark column toggles all rows and the others open the prefix
    // search.
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int col) {
        if (col == ColCheck) MarcarTodas();
        else BuscarColunaAprov(DBGrid1, col);
    });
    // cellChanged also fires for changes made by code, not just for typing. Code that writes
    // account cells therefore blocks the grid's signals first; otherwise each write would run the
    // lookup again and could open the list.
    connect(DBGrid1, &QTableWidget::cellChanged, this, [this](int l, int col) {
        if (col == ColConta) DescreverConta(l);
    });
    // Each filter takes the space only in its own column, so the order in which the two are
    // installed makes no difference.
    new TEspacoContaAprov(DBGrid1, [this](int l) { PesquisarConta(l); });
    // the filters' lookups: described on leaving (an unknown code lists), the button and a space list
    VincularLookupCodigo(EditTCCod, bbTC, QStringLiteral("select tcdes from tc where tccod = :0"),
                         QStringLiteral("select tccod as \"Código\", tcdes as \"Descrição\" from tc where tcdes like :0 order by tcdes"), {EditTCDes});
    VincularLookupCodigo(EditDev, bbDev, QStringLiteral("select pardes, parfan from par where parcod = :0"),
                         QStringLiteral("select parcod as \"Código\", pardes as \"Descrição\", parfan as \"Fantasia\" from par where pardes like :0"
                                        " order by pardes"),
                         {EditDevDes, EditDevFan});
    VincularLookupCodigo(EditUsu, bbUsu, QStringLiteral("select pardes from par join fun on funparcod = parcod where parcod = :0"),
                         QStringLiteral("select parcod as \"Código\", pardes as \"Descrição\", parfan as \"Fantasia\" from par join fun on funparcod = parcod"
                                        " where pardes like :0 order by pardes"),
                         {EditUsuDes});
    // digits in the numbers, a decimal value, letters in the observation
    for (QLineEdit *e : {EditNF, Editnn, EditDoc}) e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
    // Accepts digits and dots with at most one comma, as in "1.234,56"; a minus sign or a second
    // comma can't be typed.
    EditValorAb->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]*(,[0-9]*)?")), EditValorAb));
    EditObs->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[\\p{L}]*")), EditObs));
    // Stays disabled until Selecionar brings at least one row.
    tbGravar->setEnabled(false);
    resize(1200, 680);
}

// Fills the description beside an account code that was typed. A known code returns true; an empty
// one clears the description and returns false without opening anything; an unknown one falls
// through to the list, whose result becomes the answer.
bool TFormCpagAprov::DescreverConta(int linha)
{
    QTableWidgetItem *cod = DBGrid1->item(linha, ColConta);
    if (!cod) return false;
    const QString codigo = cod->text().trimmed();
    const QString nome = codigo.isEmpty() ? QString()
                                          : ValorTexto(SelecionarValor(QStringLiteral("select conta_descricao from conta where conta_id = :0"), codigo.toInt()));
    {
        const QSignalBlocker bloqueio(DBGrid1);
        if (QTableWidgetItem *des = DBGrid1->item(linha, ColContaDes)) des->setText(nome);
    }
    // Only a non-empty code without a description gets past this line, so clearing the cell never
    // opens the list.
    if (!nome.isEmpty() || codigo.isEmpty()) return !nome.isEmpty();
    return PesquisarConta(linha);
}

// Lets the user pick an account and writes code and description to the row. Giving up empties both
// cells instead of restoring the earlier code, so an unknown code doesn't stay in the grid after
// the list was refused.
bool TFormCpagAprov::PesquisarConta(int linha)
{
    QTableWidgetItem *cod = DBGrid1->item(linha, ColConta);
    if (!cod) return false;
    // These edits are never shown; they only receive what the search dialog returns.
    QLineEdit codigo, descricao;
    const bool escolheu = PesquisarCodigoSemFonte({&codigo}, {&descricao},
                                                  QStringLiteral("select conta_id as \"Codigo\", conta_descricao as \"Descricao\" from conta"
                                                                 " where conta_descricao like :0 order by conta_descricao"),
                                                  false) &&
                          !codigo.text().trimmed().isEmpty();
    // Writing the code would otherwise raise cellChanged and send the row back through
    // DescreverConta for a description already at hand.
    const QSignalBlocker bloqueio(DBGrid1);
    cod->setText(escolheu ? codigo.text().trimmed() : QString());
    if (QTableWidgetItem *des = DBGrid1->item(linha, ColContaDes)) des->setText(escolheu ? descricao.text() : QString());
    return escolheu;
}

TFiltroAprovacaoCPag TFormCpagAprov::Filtro() const
{
    TFiltroAprovacaoCPag f;
    f.empresa = EmpresaAtual;
    f.qualquerData = CheckQData->isChecked();
    // The position in the combo goes into the filter, not its text: 0 is the entry date and 1 the
    // due date. Reordering the items changes what the query is asked for; the same holds for
    // CBOrdem below.
    f.tipoData = ComboData->currentIndex();
    f.usuario = EditUsu->text().trimmed().toInt();
    f.de = DTPVenc1->date();
    f.ate = DTPVenc2->date();
    // An empty code field gives 0 here, as toInt does for any text that isn't a number.
    f.parceiro = EditDev->text().trimmed().toInt();
    f.cobranca = EditTCCod->text().trimmed().toInt();
    f.notaFiscal = EditNF->text();
    f.documento = EditDoc->text();
    f.nossoNumero = Editnn->text();
    f.obs = EditObs->text();
    // A separate flag tells "no value typed" from a typed zero, which f.valor alone couldn't show.
    f.comValor = !EditValorAb->text().trimmed().isEmpty();
    if (f.comValor) f.valor = TextoParaValor(EditValorAb->text());
    f.ordem = CBOrdem->currentIndex();
    f.crescente = CBCresc->isChecked();
    return f;
}

// Reloads the grid from the current filter. The query is opened before the grid is touched, so one
// that fails to open shows its message and leaves the rows, marks and edits as they were.
void TFormCpagAprov::Selecionar()
{
    try {
        const TFiltroSQL sql = SQLAprovacaoContasPagar(Filtro());
        TConsulta q(sql.sql);
        q.definirParametros(sql.valores);
        q.abrir();
        // Without the blocker, filling the account column would call DescreverConta row by row,
        // with a query each time.
        const QSignalBlocker bloqueio(DBGrid1);
        DBGrid1->setRowCount(q.quantidadeLinhas());
        for (q.primeiro(); !q.eof(); q.proximo()) {
            const int l = q.linha();
            // Cells are read-only unless asked otherwise. The two editable ones, due date and
            // account code, are those Aprovar reads back as text. The grid owns each item and
            // deletes the one it replaces.
            const auto celula = [&](int col, const QString &texto, bool editavel = false) {
                auto *item = new QTableWidgetItem(texto);
                if (!editavel) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
                DBGrid1->setItem(l, col, item);
                return item;
            };
            auto *marca = celula(ColCheck, QStringLiteral(" "));
            marca->setData(PapelEmpresa, q.inteiro(QStringLiteral("cprempparcod")));
            marca->setData(PapelTitulo, q.inteiro(QStringLiteral("cprcod")));
            marca->setData(PapelParcela, q.inteiro(QStringLiteral("cprpgcod")));
            // The exact Decimal is kept beside the formatted text, so the footer total adds real
            // values and not the two-decimal text of the ColValor cell.
            marca->setData(PapelValor, QVariant::fromValue(q.decimal(QStringLiteral("cprpgv"))));
            celula(ColCompet, q.nulo(QStringLiteral("cprpg_d_competencia")) ? QString() : q.data(QStringLiteral("cprpg_d_competencia")).toString(QStringLiteral("dd/MM/yyyy")));
            celula(ColNF, q.texto(QStringLiteral("cprdocnum")));
            celula(ColSerie, q.texto(QStringLiteral("cprdocserie")));
            // The trade name is preferred, with the partner's full name standing in when it is
            // blank.
            celula(ColParceiro, q.texto(QStringLiteral("parfan")).trimmed().isEmpty() ? q.texto(QStringLiteral("pardes")) : q.texto(QStringLiteral("parfan")));
            celula(ColVenc, q.data(QStringLiteral("cprpgdvenc")).toString(QStringLiteral("dd/MM/yyyy")), true);
            celula(ColValor, q.decimal(QStringLiteral("cprpgv")).paraTextoBR(2))->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            celula(ColParc, q.texto(QStringLiteral("cprpgparc")));
            celula(ColCobranca, q.texto(QStringLiteral("tcdes")));
            // A null account shows as blank rather than 0, though Aprovar reads a blank back as 0.
            celula(ColConta, q.nulo(QStringLiteral("cpr_conta_id")) ? QString() : q.texto(QStringLiteral("cpr_conta_id")), true);
            celula(ColContaDes, q.texto(QStringLiteral("conta_descricao")));
        }
        // The new rows all come unmarked, so the count, the total and the mark-all flag have to
        // restart with them; a leftover total would be carried into the next marks.
        m_marcadas = 0;
        m_total = Decimal(0);
        m_todas = false;
        AtualizarStatus();
        tbGravar->setEnabled(DBGrid1->rowCount() > 0);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
}

// Toggles one row, taking the cell text as the state, and adjusts the running count and total
// instead of summing the grid again. With rows of 100,00 and 50,50 marked the total is 150,50;
// unmarking the second leaves one row and 100,00.
void TFormCpagAprov::MarcarLinha(int linha)
{
    auto *marca = DBGrid1->item(linha, ColCheck);
    if (!marca) return;
    const bool marcar = marca->text() != QLatin1String("X");
    const QSignalBlocker bloqueio(DBGrid1);
    marca->setText(marcar ? QStringLiteral("X") : QStringLiteral(" "));
    const Decimal valor = marca->data(PapelValor).value<Decimal>();
    m_marcadas += marcar ? 1 : -1;
    m_total = marcar ? m_total + valor : m_total - valor;
    AtualizarStatus();
}

void TFormCpagAprov::MarcarTodas()
{
    // The header follows its own flag, not the rows: after a reload the first click marks
    // everything, even rows already marked by hand, and the next one clears everything. Count and
    // total restart from zero, so a row marked earlier isn't counted twice.
    m_todas = !m_todas;
    m_marcadas = 0;
    m_total = Decimal(0);
    const QSignalBlocker bloqueio(DBGrid1);
    for (int l = 0; l < DBGrid1->rowCount(); ++l) {
        auto *marca = DBGrid1->item(l, ColCheck);
        marca->setText(m_todas ? QStringLiteral("X") : QStringLiteral(" "));
        if (m_todas) {
            ++m_marcadas;
            m_total += marca->data(PapelValor).value<Decimal>();
        }
    }
    // With no rows, row -1 leaves the grid without a current cell.
    DBGrid1->setCurrentCell(DBGrid1->rowCount() > 0 ? 0 : -1, ColCheck);
    AtualizarStatus();
}

void TFormCpagAprov::AtualizarStatus()
{
    // At least two digits, padded with zeros: 3 shows as "03", 12 as "12" and 125 as "125".
    StatusQtde->setText(QStringLiteral("%1").arg(m_marcadas, 2, 10, QLatin1Char('0')));
    StatusValor->setText(m_total.paraTextoBR(2));
}

// Gathers all marked rows first and saves afterwards, so one bad date stops the operation before
// anything is written. Returns true only when the save ended without an error; a missing right, no
// marked row, a bad date or a failed save give false.
bool TFormCpagAprov::Aprovar()
{
    if (!exigirDireito(TDireito::Alterar)) return false;
    QList<TParcelaAprovacao> parcelas;
    for (int l = 0; l < DBGrid1->rowCount(); ++l) {
        const auto *marca = DBGrid1->item(l, ColCheck);
        if (!marca || marca->text() != QLatin1String("X")) continue;
        TParcelaAprovacao a;
        a.empresa = marca->data(PapelEmpresa).toInt();
        a.titulo = marca->data(PapelTitulo).toInt();
        a.parcela = marca->data(PapelParcela).toInt();
        // The due date is free text in the grid, so it is parsed again here; a date such as
        // 31/02/2025 comes out invalid and is refused below.
        a.vencimento = QDate::fromString(DBGrid1->item(l, ColVenc)->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
        a.conta = DBGrid1->item(l, ColConta)->text().trimmed().toInt();
        if (!a.vencimento.isValid()) {
            MostrarMensagem(QStringLiteral("A data está incorreta."), tmAdvertencia);
            return false;
        }
        parcelas << a;
    }
    // The button is enabled by the presence of rows, not of marks, so pressing it with nothing
    // marked ends here without a message.
    if (parcelas.isEmpty()) return false;
    try {
        TAprovacaoContasPagar().Aprovar(parcelas);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        // Part of the list may already be approved, so the grid is read again to show what is
        // really pending. Marks and edits of the remaining rows are lost and must be redone.
        Selecionar();
        // the instalments approved before the error stay approved
        emit Aprovados();
        return false;
    }
    MostrarMensagem(MensagemAprovados, tmInformacao);
    // The grid is reloaded before the signal goes out, so a listener that looks at this window
    // finds the new rows.
    Selecionar();
    emit Aprovados();
    return true;
}
