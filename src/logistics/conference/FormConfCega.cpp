/*
 * Lets the user search for a blind conference, correct how its counts are shared among the orders,
 * fill in volumes and release it. The whole window works on m_analise: opening fills it, the grids
 * are drawn from it by row number, edits are written back to it, and the release is built from it
 * rather than from the cells. Whether the company confers by loading or by order is read once in
 * the constructor and decides the layout, the search and the checks. While the grids are being
 * filled, m_preenchendo keeps the edit handlers quiet.
 */
#include "logistics/conference/FormConfCega.h"

#include "logistics/conference/GradeConferencia.h"
#include "logistics/conference/ModeloConfCega.h"

#include "framework/crud/BarraCadastro.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/grid/PintorGrade.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/session/Sessao.h"
#include "shell/FormMensSenha.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <algorithm>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Data role of the red flag. It is stored only in the first cell of a product row, and both the
// painter and ProdutoDiferente look for it there.
constexpr int kPapelDiferenteConf = Qt::UserRole + 1;
// Column of the loaded quantity in the items grid, shared by the filling and by the edit handler.
// It must follow the order of the headings given in the constructor.
constexpr int kColunaCarregadaConf = 5;

// Every cell of a comparison row whose count differs from what was loaded is drawn red.
class TPintorAnaliseConf : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *pintor, const QStyleOptionViewItem &opcao, const QModelIndex &indice) const override
    {
        // Whatever cell is being painted, the flag is taken from column 0 of its row, so one mark
        // colours the whole line.
        const bool diferente = indice.sibling(indice.row(), 0).data(kPapelDiferenteConf).toBool();
        PintarCelulaGrade(pintor, opcao, indice, diferente ? QColor(Qt::red) : QColor(Qt::black));
    }
};

QLineEdit *campoLeitura(QWidget *pai, const char *nome)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setReadOnly(true);
    return e;
}

QString textoQtdeAnalise(const Decimal &d) { return d.paraTextoBR(2); }

} // namespace

TFormConfCega::TFormConfCega(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormConfCega"));
    setWindowTitle(QStringLiteral("Análise de Conferência Cega"));
    // Any value other than 1, or a company without settings, means by order. The widgets below are
    // laid out for this choice, so it cannot change while the window lives.
    m_porCarregamento = ValorInteiro(SelecionarValor(QStringLiteral("select conf_tipo_conf_cega from conf where confempparcod = :0"),
                                                     EmpresaAtual))
        == 1;

    auto *v = new QVBoxLayout(corpo());
    QToolBar *barra = CriarBarraCadastro(this, {BotaoBuscar, TBotaoBarra{"tbLiberar", "Liberar", "Libera a conferência"}, BotaoAjuda,
                                                 BotaoSair});
    v->addWidget(barra);
    tbBuscar = BotaoBarra(this, QStringLiteral("tbBuscar"));
    tbLiberar = BotaoBarra(this, QStringLiteral("tbLiberar"));
    // the release alters the conference, its loading and orders
    protegerAcao(tbLiberar, TDireito::Alterar);
    auto *titulo = new QLabel(TituloPainel(), this);
    titulo->setObjectName(QStringLiteral("PanelTitulo"));
    v->addWidget(titulo);

    auto *cabecalho = new QHBoxLayout;
    auto *conf = new QGroupBox(QStringLiteral("Conferência"), this);
    auto *fc = new QFormLayout(conf);
    PanelCodigo = new QLabel(conf);
    PanelCodigo->setObjectName(QStringLiteral("PanelCodigo"));
    EditData = campoLeitura(conf, "EditData");
    EditStatus = campoLeitura(conf, "EditStatus");
    EditFunDes = campoLeitura(conf, "EditFunDes");
    fc->addRow(PanelCodigo);
    fc->addRow(QStringLiteral("Data"), EditData);
    fc->addRow(QStringLiteral("Status"), EditStatus);
    fc->addRow(QStringLiteral("Funcionário"), EditFunDes);
    cabecalho->addWidget(conf);

    GroupCarregamento = new QGroupBox(QStringLiteral("Carregamento"), this);
    GroupPedido = new QGroupBox(QStringLiteral("Pedido"), this);
    // Both groups are created, but the code and header fields go into the one that will be
    // visible; the other stays empty and hidden.
    auto *alvo = m_porCarregamento ? GroupCarregamento : GroupPedido;
    auto *fa = new QFormLayout(alvo);
    EditCodigo = campoLeitura(alvo, "EditCodigo");
    EditCabecalho = campoLeitura(alvo, "EditCabecalho");
    fa->addRow(QStringLiteral("Código"), EditCodigo);
    fa->addRow(EditCabecalho);
    // Created in both kinds because the release reads its text either way. By loading it is hidden
    // and empty, and the empty text is read as volume 0.
    EditPvVol = new QLineEdit(this);
    EditPvVol->setObjectName(QStringLiteral("EditPvVol"));
    // The range does not rule out an empty field, which ValidarVolumes tests by itself.
    EditPvVol->setValidator(new QIntValidator(0, 999999, EditPvVol));
    if (!m_porCarregamento) fa->addRow(QStringLiteral("Volume"), EditPvVol);
    else EditPvVol->hide();
    cabecalho->addWidget(GroupCarregamento);
    cabecalho->addWidget(GroupPedido);
    GroupCarregamento->setVisible(m_porCarregamento);
    GroupPedido->setVisible(!m_porCarregamento);
    v->addLayout(cabecalho);

    PageControl = new QTabWidget(this);
    auto *pagina = new QWidget(PageControl);
    auto *pv = new QVBoxLayout(pagina);
    DBGridProdutos = CriarGradeConferencia(pagina, "DBGridProdutos", {QStringLiteral("Cód. Barras"), QStringLiteral("Produto"), QStringLiteral("."),
                                                             QStringLiteral("Embalagem"), QStringLiteral("Qtde. Romaneio"),
                                                             QStringLiteral("Qtde. Separada")});
    // A view does not own its delegate, so the grid is given as parent to have it deleted together
    // with it.
    DBGridProdutos->setItemDelegate(new TPintorAnaliseConf(DBGridProdutos));
    DBGridProdutos->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The products are for reading only, in every mode; corrections are made in the items and
    // volumes grids.
    DBGridProdutos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGridProdutos->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    // a barcode of fourteen digits read whole
    DBGridProdutos->setColumnWidth(0, std::max(DBGridProdutos->columnWidth(0), DBGridProdutos->fontMetrics().horizontalAdvance(QString(14, u'0')) + 16));
    DBGridItens = CriarGradeConferencia(pagina, "DBGridItens", {QStringLiteral("Pedido"), QStringLiteral("Status"), QStringLiteral("Data e Hora"),
                                                       QStringLiteral("Qtde. Pedida"), QStringLiteral("Qtde. Atend. Pedido"),
                                                       QStringLiteral("Qtde. Atend. Carregamento")});
    pv->addWidget(new QLabel(QStringLiteral("Produtos"), pagina));
    pv->addWidget(DBGridProdutos, 3);
    pv->addWidget(new QLabel(QStringLiteral("Itens"), pagina));
    pv->addWidget(DBGridItens, 2);
    PageControl->addTab(pagina, QStringLiteral("Conferência"));
    // The page and its grid exist by order too, so the code that fills, clears or locks
    // DBGridVolumes needs no test. Without a tab the page must be hidden, or it would be drawn
    // over the tab widget as a plain child.
    auto *paginaVolume = new QWidget(PageControl);
    paginaVolume->setObjectName(QStringLiteral("TabSheetVolume"));
    auto *vv = new QVBoxLayout(paginaVolume);
    DBGridVolumes = CriarGradeConferencia(paginaVolume, "DBGridVolumes", {QStringLiteral("Pedido"), QStringLiteral("Volume")});
    vv->addWidget(DBGridVolumes);
    if (m_porCarregamento) PageControl->addTab(paginaVolume, QStringLiteral("Volumes"));
    else paginaVolume->hide();
    v->addWidget(PageControl, 1);
    resize(1000, 640);

    connect(tbBuscar, &QToolButton::clicked, this, [this] { tbBuscarClick(); });
    connect(tbLiberar, &QToolButton::clicked, this, [this] { tbLiberarClick(); });
    connect(BotaoBarra(this, QStringLiteral("tbSair")), &QToolButton::clicked, this, &QWidget::close);
    // Moving to another product redraws the items. The signal also comes when only the column
    // changes, which simply draws the same items again.
    connect(DBGridProdutos, &QTableWidget::currentCellChanged, this, [this] { mostrarItens(); });
    // itemChanged also comes when the code itself writes a cell, not just after typing, so this
    // handler and the next one begin by testing m_preenchendo.
    connect(DBGridItens, &QTableWidget::itemChanged, this, &TFormConfCega::itemAlterado);
    connect(DBGridVolumes, &QTableWidget::itemChanged, this, &TFormConfCega::volumeAlterado);
    // The window opens with nothing loaded: search is available, and editing and release are not.
    AjustarModo(false);
    tbLiberar->setEnabled(false);
}

TFormConfCega::~TFormConfCega() = default;

// Switches between searching and correcting, with just one of the two buttons enabled at a time,
// so an open conference is not replaced by a new search halfway through corrections. Cell
// selection goes with editing and row selection with reading.
void TFormConfCega::AjustarModo(bool editando)
{
    tbLiberar->setEnabled(editando);
    tbBuscar->setEnabled(!editando);
    const auto gatilhos = editando ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers;
    DBGridItens->setEditTriggers(gatilhos);
    DBGridVolumes->setEditTriggers(gatilhos);
    DBGridItens->setSelectionBehavior(editando ? QAbstractItemView::SelectItems : QAbstractItemView::SelectRows);
    DBGridVolumes->setSelectionBehavior(editando ? QAbstractItemView::SelectItems : QAbstractItemView::SelectRows);
}

// Lists the company's conferences whose loading or order is at "MP" and which are not excluded,
// newest code first and 200 at most. The code is cast to text because the typed search is matched
// with "like".
void TFormConfCega::tbBuscarClick()
{
    // the company is the session's own integer, never typed
    const QString sql = m_porCarregamento
        ? QStringLiteral("select cccod, ccempparcod, cccarcod as \"Carregamento\", carsta as \"Sta\" from confcega "
                         "join car on carcod = cccarcod and carempparcod = ccempparcod "
                         "where cast(cccarcod as varchar(20)) like :0 and ccempparcod = %1 and ccsta <> 'EX' and carsta = 'MP' "
                         "order by cccod desc limit 200")
              .arg(EmpresaAtual)
        : QStringLiteral("select cccod, ccempparcod, ccpvcod as \"Pedido\", pardes as \"Cliente\", pvsta as \"Sta\" from confcega "
                         "join pv on pvcod = ccpvcod and pvempparcod = ccempparcod left join par on parcod = pvcliparcod "
                         "where cast(ccpvcod as varchar(20)) like :0 and ccempparcod = %1 and ccsta <> 'EX' and pvsta = 'MP' "
                         "order by cccod desc limit 200")
              .arg(EmpresaAtual);
    // Never shown: it only receives the chosen conference code from the search, as text.
    QLineEdit escolhida;
    // Giving up the search takes the window back to search mode.
    if (PesquisarCodigoSemFonte({&escolhida}, {}, sql, false)) AbrirConferencia(escolhida.text().toInt());
    else AjustarModo(false);
}

// Loads the conference and draws it, answering false when there is none to open. The analysis is
// stored before anything is shown, since the header and the grids read it from m_analise.
bool TFormConfCega::AbrirConferencia(int cccod)
{
    auto analise = AbrirAnaliseConfCega(EmpresaAtual, cccod, m_porCarregamento);
    if (!analise) {
        // Without an analysis the edit handlers and the release do nothing, so no correction can
        // land on the former conference.
        m_analise.reset();
        AjustarModo(false);
        return false;
    }
    m_analise = std::make_unique<TAnaliseConfCega>(std::move(*analise));
    PanelCodigo->setText(QStringLiteral(" Código => ") + QString::number(cccod));
    EditData->setText(QLocale().toString(m_analise->Data, QLocale::ShortFormat));
    EditStatus->setText(m_analise->Status);
    EditFunDes->setText(QString::number(m_analise->Funcionario) + QLatin1Char(' ') + m_analise->FuncionarioNome);
    ExibirCabecalho();
    // Comes before the grids are drawn, so the items appear with the count already spread. The red
    // mark is not affected: it was set on opening, against the stored quantities.
    RatearAnaliseConfCega(*m_analise);
    mostrarProdutos();
    mostrarVolumes();
    AjustarModo(true);
    return true;
}

// Needs an open analysis, which it reads without testing. The summary line is rebuilt from the
// database, in the form that fits the kind of conference.
void TFormConfCega::ExibirCabecalho()
{
    EditCodigo->setText(QString::number(m_porCarregamento ? m_analise->Carregamento : m_analise->Pedido));
    QStringList partes;
    if (m_porCarregamento) {
        const QVariantList c = ModeloConfCega::CabecalhoCarregamento(EmpresaAtual, m_analise->Carregamento);
        // The values are read by position, so a result of another size, such as when nothing is
        // found, leaves the summary blank instead of reading past the end. Position 4 is not
        // displayed.
        if (c.size() == 7)
            partes << QStringLiteral("Data: ") + QLocale().toString(c[0].toDateTime(), QLocale::ShortFormat)
                   << QStringLiteral("Pedidos: ") + c[1].toString() << QStringLiteral("Valor: ") + ValorDecimal(c[2]).paraTextoBR(2)
                   << QStringLiteral("Peso: ") + ValorDecimal(c[3]).paraTextoBR(2) << QStringLiteral("Entregas: ") + c[5].toString()
                   << QStringLiteral("Status: ") + c[6].toString();
    } else {
        const QVariantList c = ModeloConfCega::CabecalhoPedido(EmpresaAtual, m_analise->Pedido);
        if (c.size() == 5)
            partes << QStringLiteral("Cliente: ") + c[0].toString() + QLatin1Char(' ') + c[1].toString()
                   << QStringLiteral("Data: ") + QLocale().toString(c[2].toDateTime(), QLocale::ShortFormat)
                   << QStringLiteral("Valor: ") + ValorDecimal(c[3]).paraTextoBR(2) << QStringLiteral("Status: ") + c[4].toString();
    }
    EditCabecalho->setText(partes.join(QStringLiteral("  ")));
}

void TFormConfCega::mostrarProdutos()
{
    // Raised while rows are being built, and lowered again before the first product is selected.
    m_preenchendo = true;
    DBGridProdutos->setRowCount(0);
    for (const TProdutoAnalise &p : m_analise->Produtos) {
        // The row number equals the position in Produtos, and mostrarItens and itemAlterado depend
        // on that, so the grid must keep this order and not be sorted on its own.
        const int l = DBGridProdutos->rowCount();
        DBGridProdutos->insertRow(l);
        auto *cb = CelulaConferencia(p.CodBarras);
        cb->setData(kPapelDiferenteConf, p.Diferente);
        DBGridProdutos->setItem(l, 0, cb);
        DBGridProdutos->setItem(l, 1, CelulaConferencia(QString::number(p.Produto)));
        DBGridProdutos->setItem(l, 2, CelulaConferencia(p.Descricao));
        DBGridProdutos->setItem(l, 3, CelulaConferencia(p.EmbalagemDes));
        DBGridProdutos->setItem(l, 4, CelulaConferencia(textoQtdeAnalise(p.Romaneio)));
        // A product that was not counted shows a blank, while one counted as zero shows 0,00.
        DBGridProdutos->setItem(l, 5, CelulaConferencia(p.Separada ? textoQtdeAnalise(*p.Separada) : QString()));
    }
    m_preenchendo = false;
    // Selecting the first row already draws its items through the signal. The direct call after it
    // also covers an empty list, where nothing is selected and the old items have to go.
    if (DBGridProdutos->rowCount() > 0) DBGridProdutos->setCurrentCell(0, 0);
    mostrarItens();
}

void TFormConfCega::mostrarItens()
{
    m_preenchendo = true;
    DBGridItens->setRowCount(0);
    // The row is -1 when nothing is selected, and the analysis may be gone already, as when the
    // release empties the product grid. In both cases the items grid is just left empty.
    const int linha = DBGridProdutos->currentRow();
    if (m_analise && linha >= 0 && linha < int(m_analise->Produtos.size())) {
        for (const TItemAnalise &i : m_analise->Produtos[size_t(linha)].Itens) {
            const int l = DBGridItens->rowCount();
            DBGridItens->insertRow(l);
            DBGridItens->setItem(l, 0, CelulaConferencia(QString::number(i.Pedido)));
            DBGridItens->setItem(l, 1, CelulaConferencia(i.Status));
            DBGridItens->setItem(l, 2, CelulaConferencia(QLocale().toString(i.Data, QLocale::ShortFormat)));
            DBGridItens->setItem(l, 3, CelulaConferencia(textoQtdeAnalise(i.Pedida)));
            DBGridItens->setItem(l, 4, CelulaConferencia(textoQtdeAnalise(i.Atendida)));
            // Drawn from the analysis, so a correction made earlier is still there when the user
            // leaves a product and comes back. This is the only column of this grid that
            // itemAlterado accepts.
            DBGridItens->setItem(l, kColunaCarregadaConf, CelulaConferencia(i.Carregada.paraTextoBR(2), true));
        }
    }
    m_preenchendo = false;
}

// Each row stands for the entry of Volumes at the same position. By order that list is empty, and
// so is the grid. The volumes start at 0, which the release does not accept, so each one has to be
// filled in.
void TFormConfCega::mostrarVolumes()
{
    m_preenchendo = true;
    DBGridVolumes->setRowCount(0);
    for (const TPedidoVolume &v : m_analise->Volumes) {
        const int l = DBGridVolumes->rowCount();
        DBGridVolumes->insertRow(l);
        DBGridVolumes->setItem(l, 0, CelulaConferencia(QString::number(v.Pedido)));
        DBGridVolumes->setItem(l, 1, CelulaConferencia(QString::number(v.Volume), true));
    }
    m_preenchendo = false;
}

bool TFormConfCega::ProdutoDiferente(int linha) const
{
    // A row that does not exist has no cell and counts as not different.
    const QTableWidgetItem *c = DBGridProdutos->item(linha, 0);
    return c && c->data(kPapelDiferenteConf).toBool();
}

// Takes a typed quantity into the analysis, or puts the former one back. Together the two current
// rows, product and item, locate the value to change.
void TFormConfCega::itemAlterado(QTableWidgetItem *celula)
{
    if (m_preenchendo || !m_analise || celula->column() != kColunaCarregadaConf) return;
    const int produto = DBGridProdutos->currentRow();
    if (produto < 0 || produto >= int(m_analise->Produtos.size())) return;
    TItemAnalise &item = m_analise->Produtos[size_t(produto)].Itens.at(size_t(celula->row()));
    Decimal qtde;
    // Turns the Brazilian form into the one Decimal reads: "1.234,50" loses its point and becomes
    // "1234.50".
    const QString texto = celula->text().trimmed().remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
    // An emptied cell is read as zero, so clearing it is a way to load nothing of that item.
    const bool lida = Decimal::tentarLer(texto.isEmpty() ? QStringLiteral("0") : texto, qtde);
    // The accepted range is 0 up to what the order serves, both included: with 10 served, 10 is
    // kept and 10,01 is refused. The sum over the product is not checked here, because moving
    // quantity between two orders passes through a state that does not add up.
    if (lida && !qtde.negativo() && !(qtde > item.Atendida)) {
        item.Carregada = qtde;
        return;
    }
    // Only an excess is explained to the user; a negative or unreadable text is put back without a
    // message.
    if (lida && qtde > item.Atendida)
        MostrarMensagem(QStringLiteral("A qtde. atendida no carregamento não pode ser maior que a qtde. atendida no pedido."),
                        tmAdvertencia);
    // Without the flag, restoring the text would call this handler again.
    m_preenchendo = true;
    celula->setText(item.Carregada.paraTextoBR(2));
    m_preenchendo = false;
    DBGridItens->setFocus();
}

// Stores a whole number of 0 or more and ignores anything else. Zero is allowed while typing and
// refused only on release.
void TFormConfCega::volumeAlterado(QTableWidgetItem *celula)
{
    if (m_preenchendo || !m_analise || celula->column() != 1) return;
    bool ok = false;
    const int volume = celula->text().trimmed().toInt(&ok);
    TPedidoVolume &v = m_analise->Volumes[celula->row()];
    if (ok && volume >= 0) v.Volume = volume;
    m_preenchendo = true;
    // Written back in both cases: a refused text returns to the stored volume, and an accepted one
    // is shown in plain form, "007" becoming "7".
    celula->setText(QString::number(v.Volume));
    m_preenchendo = false;
}

// Checks the volumes before a release and leads the user to the first one missing. By loading each
// order needs at least 1; by order the single field only has to be filled.
bool TFormConfCega::ValidarVolumes()
{
    if (m_porCarregamento) {
        for (int l = 0; l < int(m_analise->Volumes.size()); ++l)
            if (m_analise->Volumes[l].Volume < 1) {
                MostrarMensagem(QStringLiteral("Preencha o Volume do Pedido: ") + QString::number(m_analise->Volumes[l].Pedido),
                                tmAdvertencia);
                // The volumes page is the second tab, index 1, and is added only by loading, the
                // one kind that reaches this line. It is brought forward so that the selected cell
                // can be seen.
                PageControl->setCurrentIndex(1);
                DBGridVolumes->setCurrentCell(l, 1);
                return false;
            }
        return true;
    }
    if (EditPvVol->text().trimmed().isEmpty()) {
        MostrarMensagem(QStringLiteral("Preencha o Volume do Pedido."), tmAdvertencia);
        EditPvVol->setFocus();
        return false;
    }
    return true;
}

// Releases the open conference. The checks run from cheap to final, so the password is asked only
// for a release that the window itself would accept, and nothing is written before it is
// confirmed. True is returned only when the release was saved.
bool TFormConfCega::tbLiberarClick()
{
    if (!exigirDireito(TDireito::Alterar)) return false;
    // The button state is tested as well as the analysis, because a direct call does not pass
    // through the disabled button.
    if (!m_analise || !tbLiberar->isEnabled()) return false;
    if (!ValidarVolumes()) return false;
    // Each cell was checked alone while typing; this is where the items of a product are compared
    // with its count.
    const QString rateio = ValidarRateioAnalise(*m_analise);
    if (!rateio.isEmpty()) {
        MostrarMensagem(rateio, tmAdvertencia);
        return false;
    }
    // Any other answer leaves the conference open with its corrections, ready for another try.
    if (ConfirmarSenhaUsuario(QStringLiteral("Tem certeza que deseja liberar essa conferência?")) != 6) return false;
    // The panel title goes along as the action text. The single volume is passed in both kinds, as
    // 0 by loading, where the list of volumes holds the real numbers.
    const QString erro = GravarLiberacaoConferencia(MontarLiberacaoAnalise(*m_analise, EditPvVol->text().trimmed().toInt(), TituloPainel()));
    // Once saving has been tried both buttons stay off, whatever the outcome; the checks above
    // return earlier and leave them as they were.
    tbLiberar->setEnabled(false);
    tbBuscar->setEnabled(false);
    if (!erro.isEmpty()) {
        MostrarMensagem(erro, tmAdvertencia);
        return false;
    }
    // Dropped before the grids are emptied, so a selection change during the clearing finds no
    // analysis and draws nothing from the released conference.
    m_analise.reset();
    DBGridProdutos->setRowCount(0);
    DBGridItens->setRowCount(0);
    DBGridVolumes->setRowCount(0);
    MostrarMensagem(m_porCarregamento ? QStringLiteral("Carregamento Liberado com sucesso.") : QStringLiteral("Pedido Liberado com sucesso."),
                    tmInformacao);
    return true;
}
