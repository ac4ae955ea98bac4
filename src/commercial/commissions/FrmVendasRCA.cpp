/*
 * Lists the sales of a period for the representative in the filter and lets the user hand an order
 * to another one, saving each change at once. ToolButton1Click loads m_vendas and fills the grid.
 * A code typed in the RCA Venda column goes through DefinirRCAVenda, and Space or an unknown code
 * opens the list in PesquisarRCAVenda; both end in Gravar, which updates the database, then
 * m_vendas, then the cells. m_aberta tells whether a listing is open, and m_preenchendo silences
 * the itemChanged handler while the code itself writes cells.
 */
#include "commercial/commissions/FrmVendasRCA.h"

#include "commercial/commissions/ControlesComissao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/data/FormatoCampo.h"
#include "framework/db/AcessoServidor.h"
#include "framework/forms/Ajuda.h"
#include "framework/forms/Mensagem.h"
#include "framework/input/CompCtrl.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/session/Sessao.h"

#include <QDateEdit>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// parsit='A' limits the list for a new assignment to active representatives. The filter field's
// own queries lack that condition, so the sales of an inactive one can still be listed.
const QString kListaRCAAtivos = QStringLiteral(
    "select rcaparcod as Codigo,pardes as RCA from rca join par on pardes like :0 and rcaparcod=parcod and parsit='A' order by pardes");
QString DataVenda(const QDateTime &d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }
} // namespace

TFrmVendasRCA::TFrmVendasRCA(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FrmVendasRCA"));
    setWindowTitle(QStringLiteral("Manutenção de Vendas por RCA"));
    definirChaveMenu(QStringLiteral("frmvendasrca"));
    auto *layout = new QVBoxLayout(corpo());
    auto *titulo = new QLabel(QStringLiteral("MANUTENÇÃO DE VENDAS POR RCA"), corpo());
    titulo->setStyleSheet(QStringLiteral("font-weight: bold"));
    layout->addWidget(titulo);
    layout->addWidget(CriarBarraCadastro(this, {{"ToolButton1", "&Selecionar", "Seleciona as vendas do período"}, BotaoAjuda, BotaoSair}));
    ToolButton1 = BotaoBarra(this, QStringLiteral("ToolButton1"));
    tbAjuda = BotaoBarra(this, QStringLiteral("tbAjuda"));
    tbSair = BotaoBarra(this, QStringLiteral("tbSair"));
    declararSemGravacao(ToolButton1);
    connect(ToolButton1, &QToolButton::clicked, this, &TFrmVendasRCA::ToolButton1Click);
    connect(tbAjuda, &QToolButton::clicked, this, [this] { AbrirTopicoAjuda(topicoAjudaJanela()); });
    connect(tbSair, &QToolButton::clicked, this, &QWidget::close);
    auto *filtros = new QHBoxLayout;
    EditRCA = EditComissao(corpo(), "EditRCA", 80);
    EditRCA->setMaxLength(9);
    bbRCA = BotaoListaComissao(corpo(), "bbRCA");
    EditRCADes = EditComissao(corpo(), "EditRCADes", 0, true);
    VincularLookupCodigo(EditRCA, bbRCA, QStringLiteral("select pardes from rca join par on rcaparcod=:0 and rcaparcod=parcod"),
                         QStringLiteral("select rcaparcod as Codigo,pardes as RCA from rca join par on pardes like :0 and rcaparcod=parcod order by pardes"),
                         {EditRCADes});
    TCompCtrl::Create(EditRCA)->SomenteNumeros();
    // Any change of the code closes the listing, so the grid doesn't keep sales of a
    // representative no longer in the field. The dates have no such link: a new period takes
    // effect at the next selection.
    connect(EditRCA, &QLineEdit::textChanged, this, &TFrmVendasRCA::FecharListagem);
    const QDate hoje = DataHoraServidor().date();
    Dti = new QDateEdit(hoje, corpo());
    Dti->setObjectName(QStringLiteral("Dti"));
    Dtf = new QDateEdit(hoje, corpo());
    Dtf->setObjectName(QStringLiteral("Dtf"));
    filtros->addWidget(new QLabel(QStringLiteral("RCA"), corpo()));
    filtros->addWidget(EditRCA);
    filtros->addWidget(bbRCA);
    filtros->addWidget(EditRCADes, 1);
    for (const auto &[rotulo, d] : {std::pair{"Início", Dti}, std::pair{"Fim", Dtf}}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        filtros->addWidget(new QLabel(QString::fromUtf8(rotulo), corpo()));
        filtros->addWidget(d);
    }
    layout->addLayout(filtros);
    DBGrid1 = GradeComissao(corpo(), "DBGrid1",
                            {QStringLiteral("Pedido"), QStringLiteral("Num. Ped."), QStringLiteral("Dt. Ped."), QStringLiteral("Vl Ped."),
                             QStringLiteral("Cliente"), QStringLiteral("."), QStringLiteral("RCA Venda"), QStringLiteral("."), QStringLiteral("Nota"),
                             QStringLiteral("Serie"), QStringLiteral("Dt. NF."), QStringLiteral("Vl. NF."), QStringLiteral("RCA Cliente"),
                             QStringLiteral(".")});
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectItems);
    DBGrid1->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    DBGrid1->installEventFilter(this);
    DBGrid1->horizontalHeader()->setSectionsClickable(true);
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this, &TFrmVendasRCA::BuscarNaColuna);
    // a code typed in "RCA Venda" is taken when the cell is left
    connect(DBGrid1, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        // itemChanged also fires for setText() calls from code; without m_preenchendo, filling the
        // grid would be taken for typing.
        if (m_preenchendo || item->column() != cRCAVenda) return;
        const int linha = item->row();
        // Row and text are copied because the queued call runs later, when the item may already be
        // gone; DefinirRCAVenda checks the row again for the same reason.
        const QString texto = item->text().trimmed();
        if (linha < 0 || linha >= m_vendas.size() || texto == QString::number(m_vendas.at(linha).pvrcaparcod)) return;
        // after the editor has closed
        QMetaObject::invokeMethod(this, [this, linha, texto] { DefinirRCAVenda(linha, texto); }, Qt::QueuedConnection);
    });
    layout->addWidget(DBGrid1, 1);
}

void TFrmVendasRCA::FecharListagem()
{
    m_aberta = false;
    m_vendas.clear();
    m_preenchendo = true;
    DBGrid1->setRowCount(0);
    m_preenchendo = false;
}

void TFrmVendasRCA::ToolButton1Click()
{
    // Closed first, so if the query throws, the window is left with an empty, closed listing
    // rather than old rows.
    FecharListagem();
    m_vendas = ListarVendasRCA(EmpresaAtual, EditRCA->text().trimmed().toInt(), Dti->date(), Dtf->date());
    m_aberta = true;
    MostrarVendas();
    if (!m_vendas.isEmpty()) DBGrid1->setCurrentCell(0, cRCAVenda);
}

void TFrmVendasRCA::MostrarVendas()
{
    m_preenchendo = true;
    DBGrid1->setRowCount(int(m_vendas.size()));
    for (int i = 0; i < m_vendas.size(); ++i) {
        const VendaRCA &v = m_vendas.at(i);
        // Representative codes of 0 are shown as blank cells. All 14 columns get a value here,
        // which the item() calls below rely on.
        PreencherLinhaGrade(DBGrid1, i,
                            {QString::number(v.pvcod), v.pvnumped, DataVenda(v.pvcadhorario), ValorComissao(v.pvvltotal), QString::number(v.pvcliparcod),
                             v.cliente, v.pvrcaparcod > 0 ? QString::number(v.pvrcaparcod) : QString(), v.vendes, QString::number(v.nfnum), v.nfserie,
                             DataVenda(v.nfcadhorario), ValorComissao(v.nfvl), v.rca_cod > 0 ? QString::number(v.rca_cod) : QString(), v.rca_nome},
                            {cPedido, cNumPed, cVlPed, cCliente, cRCAVenda, cNota, cVlNF, cRCACliente});
        for (int c = 0; c < DBGrid1->columnCount(); ++c)
            if (c != cRCAVenda) DBGrid1->item(i, c)->setFlags(DBGrid1->item(i, c)->flags() & ~Qt::ItemIsEditable);
    }
    m_preenchendo = false;
}

// Puts the code and name from m_vendas back into the row. It serves both to undo a refused entry
// and, once Gravar has changed m_vendas, to show the new values.
void TFrmVendasRCA::RestaurarLinha(int linha)
{
    if (linha < 0 || linha >= m_vendas.size()) return;
    m_preenchendo = true;
    const VendaRCA &v = m_vendas.at(linha);
    DBGrid1->item(linha, cRCAVenda)->setText(v.pvrcaparcod > 0 ? QString::number(v.pvrcaparcod) : QString());
    DBGrid1->item(linha, cVendes)->setText(v.vendes);
    m_preenchendo = false;
}

// Callers have already checked linha, so it is used directly. m_vendas changes only after
// ReatribuirVenda has returned; on a missing right or an exception the row is restored from the
// unchanged list.
bool TFrmVendasRCA::Gravar(int linha, int rca, const QString &nome)
{
    const int pedido = m_vendas.at(linha).pvcod;
    if (!exigirDireito(TDireito::Alterar)) {
        RestaurarLinha(linha);
        return false;
    }
    try {
        ReatribuirVenda(EmpresaAtual, pedido, rca, ParceiroUsuarioLogado);
    } catch (const std::exception &e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        RestaurarLinha(linha);
        return false;
    }
    // every row of the order shows its new representative
    for (int i = 0; i < m_vendas.size(); ++i)
        if (m_vendas.at(i).pvcod == pedido) {
            // If order 500 appears in rows 3 and 4 with two invoices, both get the new code, since
            // the reassignment is per order.
            m_vendas[i].pvrcaparcod = rca;
            m_vendas[i].vendes = nome;
            RestaurarLinha(i);
        }
    return true;
}

bool TFrmVendasRCA::PesquisarRCAVenda(int linha)
{
    if (linha < 0 || linha >= m_vendas.size()) return false;
    // Parentless fields that just carry the chosen code and name out of the search.
    QLineEdit codigo, nome;
    // A cancelled search also has to undo what was typed, because DefinirRCAVenda may have come
    // here with an unknown code still in the cell.
    if (!PesquisarCodigoSemFonte({&codigo}, {&nome}, kListaRCAAtivos, false) || codigo.text().trimmed().toInt() <= 0) {
        RestaurarLinha(linha);
        return false;
    }
    const bool gravou = Gravar(linha, codigo.text().trimmed().toInt(), nome.text());
    if (gravou) DBGrid1->setCurrentCell(linha, cNota);   // the next column
    return gravou;
}

bool TFrmVendasRCA::DefinirRCAVenda(int linha, const QString &codigoDigitado)
{
    if (linha < 0 || linha >= m_vendas.size()) return false;
    const int rca = codigoDigitado.trimmed().toInt();
    // A blank cell means undo: the stored representative comes back, and an order can't be left
    // without one this way.
    if (codigoDigitado.trimmed().isEmpty()) {
        RestaurarLinha(linha);
        return false;
    }
    // Typing 12 for an active representative goes straight to Gravar. Text such as abc becomes 0
    // through toInt(), and when no name is found the list opens instead.
    const QString nome = NomeRCAAtivo(rca);
    if (nome.isEmpty()) return PesquisarRCAVenda(linha);   // unknown or inactive: the list
    return Gravar(linha, rca, nome);
}

void TFrmVendasRCA::BuscarNaColuna(int coluna)
{
    if (!m_aberta || m_vendas.isEmpty()) return;
    const QString titulo = DBGrid1->horizontalHeaderItem(coluna)->text();
    bool ok = false;
    const QString valor = QInputDialog::getText(this, QStringLiteral("Buscar venda"), QStringLiteral("Informe (o/a) ") + titulo + QStringLiteral("."),
                                                QLineEdit::Normal, QString(), &ok);
    if (!ok || valor.isEmpty()) return;
    // Compares the displayed text from the first row down and takes the first prefix match: 12
    // finds 1234 but not 312. Repeating a search finds the same row again.
    for (int i = 0; i < DBGrid1->rowCount(); ++i)
        if (DBGrid1->item(i, coluna) && DBGrid1->item(i, coluna)->text().startsWith(valor, Qt::CaseInsensitive)) {
            DBGrid1->setCurrentCell(i, coluna);
            return;
        }
    MostrarMensagem(QStringLiteral("Venda não encontrada."), tmInformacao);
}

bool TFrmVendasRCA::eventFilter(QObject *objeto, QEvent *evento)
{
    // Returning true keeps the key from the table. Space would otherwise start the cell editor
    // through AnyKeyPressed. In an empty grid currentRow() is -1, equal to rowCount() - 1, so Down
    // is swallowed there too.
    if (objeto == DBGrid1 && evento->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(evento);
        if (k->key() == Qt::Key_Space) {   // swallowed in every column; the list in "RCA Venda"
            if (DBGrid1->currentColumn() == cRCAVenda) PesquisarRCAVenda(DBGrid1->currentRow());
            return true;
        }
        // no row is ever added past the last one
        if (k->key() == Qt::Key_Down && DBGrid1->currentRow() == DBGrid1->rowCount() - 1) return true;
    }
    return TFormBase::eventFilter(objeto, evento);
}

void TFrmVendasRCA::FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift)
{
    if (tecla == Qt::Key_Escape && m_aberta) {
        // Marks the key as used whatever the answer, and the base handler isn't called; Escape
        // reaches it only when no listing is open.
        tecla = 0;
        // Giving up just closes the listing; reassignments already made stay in the database.
        if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) == mrYes) FecharListagem();
        return;
    }
    TFormBase::FormKeyDown(sender, tecla, shift);
}

void TFrmVendasRCA::FormClose(QObject *sender, TAcaoFechar &acao)
{
    // every change was saved when made: nothing is left to ask about
    FecharListagem();
    TFormBase::FormClose(sender, acao);
}
