/*
 * Window that settles what a cash box holds by moving it to another box. Novo loads the pending
 * summary into m_linhas and mirrors it in the upper grid; marks and the drawer reserve edited
 * there are written back to m_linhas, which is what Acertar hands to AcertarCaixa. The lower grid
 * lists the documents behind the selected line. m_carregado separates the two states: Acertar
 * works only after Novo, and the origin box and dates are locked in between so that the lines, the
 * documents and the settlement refer to the same data.
 */
#include "finance/cash/FormAcertoCX.h"

#include "finance/cash/ControlesFiltro.h"
#include "framework/core/Aplicacao.h"
#include "framework/core/Excecao.h"
#include "framework/data/FonteDados.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/grid/ModeloDataSet.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/session/Sessao.h"
#include "framework/text/TextoParaValor.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Table items are editable by default, so the flag is cleared unless asked for. The table takes
// ownership of the item once it is set.
QTableWidgetItem *CelulaAcerto(const QString &texto, bool editavel = false)
{
    auto *i = new QTableWidgetItem(texto);
    if (!editavel) i->setFlags(i->flags() & ~Qt::ItemIsEditable);
    return i;
}

} // namespace

TFormAcertoCX::TFormAcertoCX(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormAcertoCX"));
    // Closing deletes the window, so it has to be created on the heap and its pointer must not be
    // used after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Acerto de Caixa"));
    QueryDoc.nome = QStringLiteral("QueryDoc");
    auto *layout = new QVBoxLayout(corpo());
    tbNovo = new QPushButton(QStringLiteral("&Novo"), corpo());
    tbNovo->setObjectName(QStringLiteral("tbNovo"));
    tbGravar = new QPushButton(QStringLiteral("&Acertar"), corpo());
    tbGravar->setObjectName(QStringLiteral("tbGravar"));
    tbSair = new QPushButton(QStringLiteral("&Sair"), corpo());
    tbSair->setObjectName(QStringLiteral("tbSair"));
    layout->addLayout(LinhaControles({new QLabel(QStringLiteral("ACERTO DE CAIXA [v24.05.14.01]"), corpo()), tbNovo, tbGravar, tbSair}));

    // Today comes from the database server, not from the workstation's clock, and is the starting
    // value of both dates.
    const QDate hoje = SelecionarValor(QStringLiteral("select current_date")).toDate();
    EditCXOrig = EditFiltro(QStringLiteral("EditCXOrig"), corpo(), false, 70);
    EditCXOrigDes = EditFiltro(QStringLiteral("EditCXOrigDes"), corpo(), true);
    EditCXDest = EditFiltro(QStringLiteral("EditCXDest"), corpo(), false, 70);
    EditCXDestDes = EditFiltro(QStringLiteral("EditCXDestDes"), corpo(), true);
    DtFech = DataFiltro(QStringLiteral("DtFech"), corpo(), hoje);
    DtFech->setToolTip(QStringLiteral("Data para buscar a movimentação"));
    DtConc = DataFiltro(QStringLiteral("DtConc"), corpo(), hoje);
    DtConc->setToolTip(QStringLiteral("Data que o movimento será lançado no caixa"));
    layout->addLayout(LinhaControles({new QLabel(QStringLiteral("Dados do Caixa a ser acertado: Caixa"), corpo()), EditCXOrig, EditCXOrigDes,
                                      new QLabel(QStringLiteral("Data do Acerto"), corpo()), DtFech,
                                      new QLabel(QStringLiteral("Data de Conciliação"), corpo()), DtConc}));
    layout->addLayout(LinhaControles({new QLabel(QStringLiteral("Transferir para: Caixa"), corpo()), EditCXDest, EditCXDestDes}));
    // Both boxes share the same two queries, by code and by description; only the description
    // field tied to each differs.
    for (QLineEdit *e : {EditCXOrig, EditCXDest})
        VincularLookupCodigo(e, nullptr, QStringLiteral("select cxdes from cx where cxcod=:0"),
                             QStringLiteral("select cxcod,cxdes as Descricao,cxbancod as Banco,cxag as Agencia,cxcc as Conta,cxsigla as Sigla from cx"
                                            " where cxdes like :0 order by cxdes"),
                             {e == EditCXOrig ? EditCXOrigDes : EditCXDestDes});

    layout->addWidget(new QLabel(QStringLiteral("Resumo pendente"), corpo()));
    DBGridDoc = new QTableWidget(0, NumColunas, corpo());
    DBGridDoc->setObjectName(QStringLiteral("DBGridDoc"));
    // The labels must follow the order of the Col... constants with which Novo fills the cells.
    DBGridDoc->setHorizontalHeaderLabels({QStringLiteral("X"), QStringLiteral("Cód.Cob"), QStringLiteral("Cobrança"), QStringLiteral("Cob"),
                                          QStringLiteral("Qt.Doc"), QStringLiteral("Valor"), QStringLiteral("Fundo Reserva"), QStringLiteral("Vl. Liq")});
    DBGridDoc->verticalHeader()->hide();
    layout->addWidget(DBGridDoc, 1);
    PanelTotal = new QLabel(corpo());
    PanelTotal->setObjectName(QStringLiteral("PanelTotal"));
    layout->addWidget(PanelTotal);
    layout->addWidget(new QLabel(QStringLiteral("Documentos"), corpo()));
    DBGrid1 = new QTableView(corpo());
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->verticalHeader()->hide();
    layout->addWidget(DBGrid1, 1);
    auto *fonte = new TFonteDados(&QueryDoc, this);
    // Lists the documents up to the date, not just those of that day; the cast to date keeps the
    // ones launched later in that same day. A negative :3 switches the charge filter off. The join
    // with tc is an inner one, so a document without its charge type is left out, while one
    // without a partner still appears.
    QueryDoc.definirSQL(QStringLiteral("select docempparcod as emp_parcod, cast(docdlan as date) as docdlan, doccod, docdemi, docdvenc, docv,"
                                       " par.parcod, par.parfan, tccod, tcdes, tctdoc, doc_notafiscal, docnum, docbancod, docag, doccc, docnn, doctipo,"
                                       " dono.parcod as dono_parcod, dono.pardes as dono_pardes"
                                       " from doc join tc on tccod = doctccod left join par on par.parcod = docdevparcod"
                                       " left join par dono on dono.parcod = docdonousuparcod"
                                       " where docempparcod = :0 and docsta = 'LA' and docdonocxcod = :1 and cast(docdlan as date) <= :2"
                                       " and (:3 < 0 or doctccod = :4) order by docdlan"));
    VincularGrade(DBGrid1, fonte,
                  {{QStringLiteral("docdlan"), QStringLiteral("Dt.Lan")}, {QStringLiteral("doccod"), QStringLiteral("Cód.Doc")},
                   {QStringLiteral("docdemi"), QStringLiteral("Dt.Emissão")}, {QStringLiteral("docdvenc"), QStringLiteral("Dt.Venc")},
                   {QStringLiteral("docv"), QStringLiteral("Valor")}, {QStringLiteral("parcod"), QStringLiteral("Cód.Cli")},
                   {QStringLiteral("parfan"), QStringLiteral("Fantasia"), 160}, {QStringLiteral("tcdes"), QStringLiteral("Cobrança")},
                   {QStringLiteral("doc_notafiscal"), QStringLiteral("N.Fiscal")}, {QStringLiteral("docnum"), QStringLiteral("Doc/Cheque")},
                   {QStringLiteral("docbancod"), QStringLiteral("Banco")}, {QStringLiteral("docag"), QStringLiteral("Agência")},
                   {QStringLiteral("doccc"), QStringLiteral("C.Corr")}, {QStringLiteral("docnn"), QStringLiteral("N.Número")},
                   {QStringLiteral("doctipo"), QStringLiteral("Tipo")}, {QStringLiteral("dono_pardes"), QStringLiteral("Dono")}});

    // loading and adjusting are one settlement of what the box holds: the alter right
    protegerAcao(tbNovo, TDireito::Alterar);
    protegerAcao(tbGravar, TDireito::Alterar);
    // Novo lets query errors escape and needs the wrapper; Acertar catches those of AcertarCaixa
    // itself.
    connect(tbNovo, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Novo(); }); });
    connect(tbGravar, &QPushButton::clicked, this, [this] { Acertar(); });
    connect(tbSair, &QPushButton::clicked, this, &QWidget::close);
    connect(DBGridDoc, &QTableWidget::cellDoubleClicked, this, [this](int linha, int) {
        if (linha < 0 || linha >= m_linhas.size()) return;
        // The flag in m_linhas changes first, because the cell text and the total are both derived
        // from it. The text change raises cellChanged too, but that handler ignores this column.
        m_linhas[linha].marcada = !m_linhas[linha].marcada;
        DBGridDoc->item(linha, ColMarca)->setText(m_linhas[linha].marcada ? QStringLiteral("X") : QString());
        AtualizarTotal();
    });
    // The row is -1 when no cell is current, and the documents of the box are then listed without
    // a charge filter.
    connect(DBGridDoc, &QTableWidget::currentCellChanged, this, [this](int linha) { ExecutarTratandoExcecao([this, linha] { MostrarDocumentosLinha(linha); }); });
    // the drawer reserve of the cash line
    connect(DBGridDoc, &QTableWidget::cellChanged, this, [this](int linha, int coluna) {
        if (coluna != ColGaveta || linha < 0 || linha >= m_linhas.size() || !m_linhas[linha].caixa) return;
        // The typed reserve is tried on a copy, so a refused value does not reach m_linhas and the
        // old text can be restored from there.
        TLinhaAcertoCaixa l = m_linhas[linha];
        l.gaveta = TextoParaValor(DBGridDoc->item(linha, ColGaveta)->text());
        const QString recusa = RecusaFundoReserva(l);
        // Without the blocker, the setText calls below would raise cellChanged again from inside
        // its own handler.
        const QSignalBlocker bloqueio(DBGridDoc);
        if (!recusa.isEmpty()) {
            MostrarMensagem(recusa, tmAdvertencia);
            DBGridDoc->item(linha, ColGaveta)->setText(m_linhas[linha].gaveta.paraTextoBR(2));
            return;
        }
        m_linhas[linha] = l;
        // Only the net column follows the reserve; PanelTotal adds up gross values and does not
        // change.
        DBGridDoc->item(linha, ColLiquido)->setText(l.Liquido().paraTextoBR(2));
    });
    // Sets the initial button and field states, so it has to come after the widgets are created.
    DefinirCarregado(false);
    resize(1100, 640);
}

// Locks what the loaded lines were read with: MostrarDocumentosLinha and Acertar read the origin
// box and DtFech from the fields again, and a change after loading would mix two boxes or dates.
// The destination stays open, so it can be filled in or corrected after a refusal.
void TFormAcertoCX::DefinirCarregado(bool carregado)
{
    m_carregado = carregado;
    tbNovo->setEnabled(!carregado);
    tbGravar->setEnabled(carregado);
    EditCXOrig->setReadOnly(carregado);
    DtFech->setEnabled(!carregado);
    DtConc->setEnabled(!carregado);
}

// Returns to the unloaded state after a settlement or an abandoned one. The destination box and
// both dates keep their values for the next box.
void TFormAcertoCX::Limpar()
{
    // The lines go first so that handlers fired by the emptying grid find none to work on.
    m_linhas.clear();
    DBGridDoc->setRowCount(0);
    // Has to follow the row removal: losing the current cell can make the grid's handler reopen
    // this query with row -1, and closing it afterwards leaves the document list empty.
    QueryDoc.fechar();
    for (QLineEdit *e : {EditCXOrig, EditCXOrigDes}) e->clear();
    DefinirCarregado(false);
    PanelTotal->setText(QStringLiteral("TOTAL: 0,00"));
    EditCXOrig->setFocus();
}

bool TFormAcertoCX::Novo()
{
    // The right is checked here as well as on the button, so a call that does not come from the
    // click meets it too.
    if (!exigirDireito(TDireito::Alterar)) return false;
    // Empty or non-numeric text converts to 0 and is caught by the same test as a missing box.
    const int origem = EditCXOrig->text().trimmed().toInt();
    if (origem <= 0) {
        MostrarMensagem(QStringLiteral("Selecione o caixa a ser acertado."), tmAdvertencia);
        EditCXOrig->setFocus();
        return false;
    }
    m_linhas = ResumoAcertoCaixa(origem, DtFech->date());
    // setItem raises cellChanged. Unblocked, filling the reserve cell of the cash line would run
    // its handler before the net cell of that row exists, and the handler would dereference a null
    // item. The block lasts until the method returns.
    const QSignalBlocker bloqueio(DBGridDoc);
    DBGridDoc->setRowCount(int(m_linhas.size()));
    for (int i = 0; i < m_linhas.size(); ++i) {
        const TLinhaAcertoCaixa &l = m_linhas[i];
        // The X is written without reading marcada, so this relies on ResumoAcertoCaixa returning
        // its lines already marked; AtualizarTotal and the double click go by the flag.
        DBGridDoc->setItem(i, ColMarca, CelulaAcerto(QStringLiteral("X")));
        DBGridDoc->setItem(i, ColCob, CelulaAcerto(QString::number(l.cobranca)));
        DBGridDoc->setItem(i, ColDes, CelulaAcerto(l.descricao));
        DBGridDoc->setItem(i, ColTipo, CelulaAcerto(l.tipoDocumento));
        DBGridDoc->setItem(i, ColQtd, CelulaAcerto(QString::number(l.quantidade)));
        DBGridDoc->setItem(i, ColValor, CelulaAcerto(l.valor.paraTextoBR(2)));
        // Only the cash line gets an editable reserve, matching the test in the cellChanged
        // handler.
        DBGridDoc->setItem(i, ColGaveta, CelulaAcerto(l.gaveta.paraTextoBR(2), l.caixa));
        DBGridDoc->setItem(i, ColLiquido, CelulaAcerto(l.Liquido().paraTextoBR(2)));
    }
    // The grid's signals are blocked here, so the documents are requested directly, for the whole
    // box. If this query fails, DefinirCarregado(true) is not reached and tbGravar stays disabled.
    MostrarDocumentosLinha(-1);
    AtualizarTotal();
    DefinirCarregado(true);
    DBGridDoc->setFocus();
    return true;
}

void TFormAcertoCX::MostrarDocumentosLinha(int linha)
{
    // Row selections are ignored until the box is loaded, but -1 passes because Novo uses it just
    // before setting the state.
    if (!m_carregado && linha >= 0) return;
    // The cash line, like a row out of range, has no charge filter and becomes -1. A line with
    // charge 7 sends 7 twice, so the test "7 < 0 or doctccod = 7" narrows the list; with -1 the
    // first half is true and the list is complete.
    const int cobranca = linha >= 0 && linha < m_linhas.size() && !m_linhas[linha].caixa ? m_linhas[linha].cobranca : -1;
    QueryDoc.fechar();
    // The values go by position, :0 to :4, which is why the charge appears twice.
    QueryDoc.definirParametros(QVariantList{EmpresaAtual, EditCXOrig->text().trimmed().toInt(), DtFech->date(), cobranca, cobranca});
    QueryDoc.abrir();
}

// Returns a copy, so changing it does not alter the window's own lines.
QList<TLinhaAcertoCaixa> TFormAcertoCX::Linhas() const
{
    return m_linhas;
}

void TFormAcertoCX::AtualizarTotal()
{
    // Adds the gross value of the marked lines, without deducting the reserve: 100,00 and 30,00
    // marked with 50,00 unmarked show 130,00.
    Decimal total;
    for (const TLinhaAcertoCaixa &l : m_linhas)
        if (l.marcada) total += l.valor;
    PanelTotal->setText(QStringLiteral("Total: ") + total.paraTextoBR(2));
}

bool TFormAcertoCX::Acertar()
{
    if (!exigirDireito(TDireito::Alterar)) return false;
    if (!m_carregado) return false;
    // Asked only once the right and the loaded state are confirmed; any answer but yes leaves the
    // window as it was.
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja acertar caixa?"), tmConfirmacao) != mrYes) return false;
    TDadosAcertoCaixa d;
    d.origem = EditCXOrig->text().trimmed().toInt();
    // An empty destination becomes 0 and is not tested here; a refusal comes back from
    // AcertarCaixa as an exception.
    d.destino = EditCXDest->text().trimmed().toInt();
    d.data = DtFech->date();
    d.conciliacao = DtConc->date();
    // The unmarked lines go along too, told apart by their marcada flag.
    d.linhas = m_linhas;
    // The catch chooses the focus by fragments of the message text, so rewording those messages in
    // AcertarCaixa would stop the cursor from moving to the destination field.
    try {
        AcertarCaixa(d, [](const QString &aviso) { MostrarMensagem(aviso, tmInformacao); });
    } catch (const std::exception &e) {
        // nothing was written: the window stays loaded
        if (QString::fromUtf8(e.what()).contains(QStringLiteral("caixa para transferência")) ||
            QString::fromUtf8(e.what()).contains(QStringLiteral("Os caixas devem ser diferentes")))
            EditCXDest->setFocus();
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return false;
    }
    // Reached only when AcertarCaixa returned without an exception, so a refused settlement keeps
    // the marks and reserves already entered.
    Limpar();
    return true;
}

// While a box is loaded, Escape offers to abandon the work instead of reaching the base window;
// once unloaded, it goes to the base like other keys.
void TFormAcertoCX::FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift)
{
    if (tecla == Qt::Key_Escape && m_carregado) {
        // The key is cleared before the question, so it counts as consumed whatever the answer.
        tecla = 0;
        if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) == mrYes) Limpar();
        return;
    }
    TFormBase::FormKeyDown(sender, tecla, shift);
}
