/*
 * Builds and runs the window where the quantities on a loading are corrected. AbrirCarregamento
 * reads the header through DM and the products into m_produtos; from there the selection drives
 * the display: produtoMudou fills the product's fields, mostrarItens its order items and
 * mostrarLotes the batches of the current item. Edits go from the cells back into m_produtos,
 * while m_totais holds the total a touched product must add up to. Quantities are written only
 * when tbGravarClick has compared the two and handed the items to GravarDivergenciaCarregamento;
 * afterwards, or when the user gives up, the loading is read again.
 */
#include "logistics/conference/FormDivCar.h"

#include "logistics/conference/GradeConferencia.h"
#include "logistics/conference/RateioCarregamento.h"
#include "logistics/loadings/DMCarregamento.h"

#include "framework/data/DataSet.h"
#include "framework/crud/BotoesCadastro.h"
#include "framework/crud/BarraStatus.h"
#include "framework/forms/Ajuda.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/data/Campo.h"
#include "framework/forms/Mensagem.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/session/Sessao.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Positions of the editable quantities in GradeItens and GradeLotes, counted from 0. They must
// follow the title lists given in the constructor: the sixth title of the items and the fourth of
// the batches. The change handlers ignore cells of other columns.
constexpr int kColunaCarregadaDiv = 5;
constexpr int kColunaLoteDiv = 3;

// A quantity typed in the Brazilian way ("1.234,5"); false when it is no number or negative.
bool lerQuantidadeDiv(const QString &texto, Decimal &valor)
{
    // Dots go first, as thousands separators, and then the comma becomes the decimal point:
    // "1.234,5" turns into "1234,5" and then "1234.5". In the opposite order the decimal point
    // would be removed too. An empty field counts as 0, so clearing a cell means that nothing was
    // loaded.
    const QString t = texto.trimmed().remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
    return Decimal::tentarLer(t.isEmpty() ? QStringLiteral("0") : t, valor) && !valor.negativo();
}

const QString kMensagemItemDiv = QStringLiteral("A qtde. atendida no carregamento não pode ser maior que a qtde. atendida no pedido.");

} // namespace

// Creates the widgets first, connects the signals next and sets the initial state last, because
// ajustarEdicao touches the buttons, fields and grids built here. The widgets belong to their Qt
// parents; the members only point to them.
TFormDivCar::TFormDivCar(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormDivCar"));
    setWindowTitle(QStringLiteral("Lançamento de Divergências - Carregamento"));
    DM = new TDMCarregamento(this);
    auto *v = new QVBoxLayout(corpo());
    v->addWidget(CriarBarraCadastro(this, {BotaoNovo, BotaoAlterar, BotaoGravar, BotaoAjuda, BotaoSair}));
    LigarBotaoAjuda(this);
    tbNovo = BotaoBarra(this, QStringLiteral("tbNovo"));
    // the divergences alter the loading's items and orders
    protegerAcao(BotaoBarra(this, QStringLiteral("tbGravar")), TDireito::Alterar);
    tbAlterar = BotaoBarra(this, QStringLiteral("tbAlterar"));
    tbGravar = BotaoBarra(this, QStringLiteral("tbGravar"));
    auto *titulo = new QLabel(TituloPainel(), this);
    titulo->setObjectName(QStringLiteral("PanelTitulo"));
    v->addWidget(titulo);
    auto *cab = new QGroupBox(QStringLiteral("Carregamento"), this);
    auto *hc = new QHBoxLayout(cab);
    PanelCodigo = new QLabel(cab);
    PanelCodigo->setObjectName(QStringLiteral("PanelCodigo"));
    LabelCabecalho = new QLabel(cab);
    LabelCabecalho->setObjectName(QStringLiteral("LabelCabecalho"));
    hc->addWidget(PanelCodigo);
    hc->addWidget(LabelCabecalho, 1);
    v->addWidget(cab);

    auto *entrada = new QHBoxLayout;
    EditLPro = new QLineEdit(this);
    EditLPro->setObjectName(QStringLiteral("EditLPro"));
    EditQtdeAte = new QLineEdit(this);
    EditQtdeAte->setObjectName(QStringLiteral("EditQtdeAte"));
    EditQtdeAte->setMaxLength(10);
    CheckRateio = new QCheckBox(QStringLiteral("Ratear nos Itens"), this);
    CheckRateio->setObjectName(QStringLiteral("CheckRateio"));
    CheckRateio->setChecked(true);
    CheckRateio->setToolTip(QStringLiteral("Se marcado o sistema automaticamente corrige a qtde. de todos os pedidos."));
    entrada->addWidget(new QLabel(QStringLiteral("Localizar Produto"), this));
    entrada->addWidget(EditLPro);
    entrada->addWidget(new QLabel(QStringLiteral("Qtde. Atendida"), this));
    entrada->addWidget(EditQtdeAte);
    entrada->addWidget(CheckRateio);
    entrada->addStretch(1);
    v->addLayout(entrada);

    GradeProdutos = CriarGradeConferencia(this, "GradeProdutos", {QStringLiteral("Código"), QStringLiteral("Descrição"), QStringLiteral("Embalagem"),
                                                     QStringLiteral("Endereçamento")});
    GradeProdutos->setSelectionBehavior(QAbstractItemView::SelectRows);
    GradeProdutos->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    GradeItens = CriarGradeConferencia(this, "GradeItens", {QStringLiteral("Pedido"), QStringLiteral("Status"), QStringLiteral("Data e Hora"),
                                               QStringLiteral("Qtde. Pedida"), QStringLiteral("Qtde. Atend. Pedido"),
                                               QStringLiteral("Qtde. Atend. Carregamento")});
    GroupLotes = new QGroupBox(QStringLiteral("Lotes"), this);
    auto *vl = new QVBoxLayout(GroupLotes);
    GradeLotes = CriarGradeConferencia(GroupLotes, "GradeLotes", {QStringLiteral("Código"), QStringLiteral("Descrição"), QStringLiteral("Qtde"),
                                                     QStringLiteral("Qtde. Atendida Car.")});
    vl->addWidget(GradeLotes);
    v->addWidget(new QLabel(QStringLiteral("Produtos"), this));
    v->addWidget(GradeProdutos, 3);
    auto *baixo = new QHBoxLayout;
    baixo->addWidget(GradeItens, 3);
    baixo->addWidget(GroupLotes, 2);
    v->addLayout(baixo, 2);
    // Stays hidden until mostrarLotes finds an item that has batches.
    GroupLotes->hide();
    // the items' columns in view beside the batches of a product that has them
    resize(1280, 660);

    connect(tbNovo, &QToolButton::clicked, this, [this] { tbNovoClick(); });
    connect(tbAlterar, &QToolButton::clicked, this, [this] { tbAlterarClick(); });
    connect(tbGravar, &QToolButton::clicked, this, [this] { tbGravarClick(); });
    connect(BotaoBarra(this, QStringLiteral("tbSair")), &QToolButton::clicked, this, &QWidget::close);
    // Only Enter applies these two fields. Leaving one of them stores nothing, and the next change
    // of product overwrites its text.
    connect(EditQtdeAte, &QLineEdit::returnPressed, this, [this] { EditQtdeAteEnter(); });
    connect(EditLPro, &QLineEdit::returnPressed, this, [this] { EditLProEnter(); });
    connect(GradeProdutos, &QTableWidget::currentCellChanged, this, [this] { produtoMudou(); });
    connect(GradeItens, &QTableWidget::currentCellChanged, this, [this] { mostrarLotes(); });
    // itemChanged fires for changes made by code as well as for the user's, so both handlers test
    // m_preenchendo before taking a value.
    connect(GradeItens, &QTableWidget::itemChanged, this, &TFormDivCar::itemAlterado);
    connect(GradeLotes, &QTableWidget::itemChanged, this, &TFormDivCar::loteAlterado);
    ajustarEdicao(false);
}

TFormDivCar::~TFormDivCar() = default;

// Switches the window between viewing and editing. It reads m_produtos to decide on tbAlterar and
// EditLPro, so it has to run after the products were loaded. Looking up a product works in both
// states; quantities can be typed only in the edit state.
void TFormDivCar::ajustarEdicao(bool editando)
{
    m_editando = editando;
    tbGravar->setEnabled(editando);
    tbNovo->setEnabled(!editando);
    tbAlterar->setEnabled(!editando && !m_produtos.empty());
    EditQtdeAte->setEnabled(editando);
    EditLPro->setEnabled(!m_produtos.empty());
    const auto gatilhos = editando ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers;
    GradeItens->setEditTriggers(gatilhos);
    GradeLotes->setEditTriggers(gatilhos);
    if (editando) {
        MostrarEstadoCadastro(this, EstadoDataSet::Edicao);
    } else {
        DefinirTextoPainel(this, 1, QString());
    }
}

void TFormDivCar::tbNovoClick()
{
    if (!exigirDireito(TDireito::Incluir)) return;
    // the company is the session's own integer, never typed
    const QString sql = QStringLiteral(
                            "select carcod, carempparcod as \"Emp\", carnum as \"Número\", carsta as \"Sta\", carcadhorario as \"Data/Hora\", "
                            "left(coalesce(carobs, ''), 50) as \"Observação\", left(coalesce(m.parfan, ''), 50) as \"Motorista\", "
                            "left(coalesce(veides, ''), 20) as \"Veículo\" from car left join par m on m.parcod = carmotparcod "
                            "left join vei on veicod = carveicod where carempparcod = %1 and carsta in ('MP', 'MT') "
                            "and cast(carcod as varchar(20)) like :0 and exists (select 1 from pv where pvcarcod = carcod "
                            "and pvempparcod = carempparcod) order by carcod desc limit 200")
                            .arg(EmpresaAtual);
    // A field that is not shown; it only receives the code picked in the dialog, the first column
    // of the query.
    QLineEdit escolhido;
    if (PesquisarCodigoSemFonte({&escolhido}, {}, sql, false)) AbrirCarregamento(escolhido.text().toInt());
}

// Replaces what is on screen by the given loading and leaves the edit state, so quantities not yet
// saved are lost. That is why it also serves to give up an edit and to refresh after saving. When
// the loading is not found for the company, the code, products and labels are emptied and the
// result is false.
bool TFormDivCar::AbrirCarregamento(int carcod)
{
    DM->AbrirCarregamento(carcod, EmpresaAtual);
    const bool achou = DM->QCar.ativo() && !DM->QCar.vazio();
    m_carcod = achou ? carcod : 0;
    // These totals belong to the products read before. If they were kept, the next save would
    // compare them with the sums of the new ones.
    m_totais.clear();
    m_produtos = achou ? CarregarDivergenciaCarregamento(EmpresaAtual, carcod) : std::vector<TProdutoDivergencia>{};
    PanelCodigo->setText(achou ? QStringLiteral(" Código => ") + QString::number(carcod) : QString());
    if (achou) {
        const TDataSet &q = DM->QCar;
        LabelCabecalho->setText(
            QStringLiteral("Data: %1  Qt. Pedidos: %2  Qt.Entregas: %3  Valor: %4  Peso: %5  Volume: %6  Status: %7")
                .arg(QLocale().toString(q.campo(QStringLiteral("carcadhorario")).valor().toDateTime(), QLocale::ShortFormat),
                     q.campo(QStringLiteral("Qtde")).texto(), q.campo(QStringLiteral("Entregas")).texto(),
                     q.campo(QStringLiteral("Valor")).decimal().paraTextoBR(2), q.campo(QStringLiteral("Peso")).decimal().paraTextoBR(2),
                     q.campo(QStringLiteral("Volume")).texto(), q.campo(QStringLiteral("carsta")).texto()));
    } else {
        LabelCabecalho->clear();
    }
    mostrarProdutos();
    ajustarEdicao(false);
    return achou;
}

// A total that was typed, or fixed by a hand edit, wins over the sum of the items. The two may
// therefore differ while the user is still correcting; tbGravarClick refuses to save until they
// agree.
Decimal TFormDivCar::totalProduto(const TProdutoDivergencia &p) const
{
    const auto total = m_totais.find({p.Produto, p.Embalagem});
    return total != m_totais.end() ? total->second : p.SomaCarregada();
}

// The grid row is used directly as the index in m_produtos, so the rows must stay in the order
// mostrarProdutos gave them. Null when no valid row is current. The result points into the vector
// and must not be kept across AbrirCarregamento, which replaces the contents.
TProdutoDivergencia *TFormDivCar::produtoAtual()
{
    const int l = GradeProdutos->currentRow();
    return l >= 0 && l < int(m_produtos.size()) ? &m_produtos[size_t(l)] : nullptr;
}

// The same rule one level down: the row of GradeItens is the index in Linhas of the current
// product. Null when either grid has no valid current row.
TLinhaDivergencia *TFormDivCar::linhaAtual()
{
    TProdutoDivergencia *p = produtoAtual();
    const int l = GradeItens->currentRow();
    return p && l >= 0 && l < int(p->Linhas.size()) ? &p->Linhas[size_t(l)] : nullptr;
}

void TFormDivCar::mostrarProdutos()
{
    m_preenchendo = true;
    GradeProdutos->setRowCount(0);
    for (const TProdutoDivergencia &p : m_produtos) {
        const int l = GradeProdutos->rowCount();
        GradeProdutos->insertRow(l);
        GradeProdutos->setItem(l, 0, CelulaConferencia(QString::number(p.Produto)));
        GradeProdutos->setItem(l, 1, CelulaConferencia(p.Descricao));
        GradeProdutos->setItem(l, 2, CelulaConferencia(p.EmbalagemDes));
        GradeProdutos->setItem(l, 3, CelulaConferencia(p.Endereco));
    }
    m_preenchendo = false;
    // Selecting the first row can already run produtoMudou through the signal. The direct call
    // after it covers the empty list, where the product's fields, items and batches must be
    // cleared.
    if (!m_produtos.empty()) GradeProdutos->setCurrentCell(0, 0);
    produtoMudou();
}

void TFormDivCar::produtoMudou()
{
    const TProdutoDivergencia *p = produtoAtual();
    EditLPro->setText(p ? QString::number(p->Produto) : QString());
    if (p) {
        // Shown with a comma and without thousands separators, a form lerQuantidadeDiv reads back:
        // 1234.5 appears as "1234,5".
        EditQtdeAte->setText(totalProduto(*p).paraTexto().replace(QLatin1Char('.'), QLatin1Char(',')));
    } else {
        EditQtdeAte->clear();
    }
    mostrarItens();
}

void TFormDivCar::mostrarItens()
{
    m_preenchendo = true;
    GradeItens->setRowCount(0);
    if (const TProdutoDivergencia *p = produtoAtual()) {
        for (const TLinhaDivergencia &i : p->Linhas) {
            const int l = GradeItens->rowCount();
            GradeItens->insertRow(l);
            GradeItens->setItem(l, 0, CelulaConferencia(QString::number(i.Item.Pedido)));
            GradeItens->setItem(l, 1, CelulaConferencia(i.Status));
            GradeItens->setItem(l, 2, CelulaConferencia(QLocale().toString(i.Data, QLocale::ShortFormat)));
            GradeItens->setItem(l, 3, CelulaConferencia(i.Pedida.paraTextoBR(2)));
            GradeItens->setItem(l, 4, CelulaConferencia(i.Atendida.paraTextoBR(2)));
            GradeItens->setItem(l, kColunaCarregadaDiv, CelulaConferencia(i.Item.Quantidade.paraTextoBR(2), true));
        }
        // The current row decides whose batches appear, so one is chosen before mostrarLotes runs.
        // With no items mostrarLotes finds no line and hides the group.
        if (GradeItens->rowCount() > 0) GradeItens->setCurrentCell(0, kColunaCarregadaDiv);
    }
    m_preenchendo = false;
    mostrarLotes();
}

void TFormDivCar::mostrarLotes()
{
    m_preenchendo = true;
    GradeLotes->setRowCount(0);
    const TLinhaDivergencia *i = linhaAtual();
    if (i) {
        // Lotes, LotesDes and LotesQtde are parallel lists: index k means the same batch in all
        // three, and it is also the row in the grid, on which loteAlterado relies.
        for (size_t k = 0; k < i->Item.Lotes.size(); ++k) {
            const int l = GradeLotes->rowCount();
            GradeLotes->insertRow(l);
            GradeLotes->setItem(l, 0, CelulaConferencia(QString::number(i->Item.Lotes[k].Lote)));
            GradeLotes->setItem(l, 1, CelulaConferencia(i->LotesDes.value(int(k))));
            GradeLotes->setItem(l, 2, CelulaConferencia(i->LotesQtde[k].paraTextoBR(2)));
            GradeLotes->setItem(l, kColunaLoteDiv, CelulaConferencia(i->Item.Lotes[k].Quantidade.paraTextoBR(2), true));
        }
    }
    GroupLotes->setVisible(i && !i->Item.Lotes.empty());
    m_preenchendo = false;
}

void TFormDivCar::tbAlterarClick()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    if (m_carcod > 0 && !m_produtos.empty()) ajustarEdicao(true);
}

void TFormDivCar::EditLProEnter()
{
    // Text that is not a number gives 0, which is then searched for like any other code.
    const int codigo = EditLPro->text().trimmed().toInt();
    const TProdutoDivergencia *atual = produtoAtual();
    // Besides saving work, this keeps the selection when several rows carry the same product in
    // different packagings: the search below would jump back to the first of them.
    if (atual && atual->Produto == codigo) return;
    for (size_t l = 0; l < m_produtos.size(); ++l)
        if (m_produtos[l].Produto == codigo) {
            GradeProdutos->setCurrentCell(int(l), 0);
            return;
        }
    MostrarMensagem(QStringLiteral("Não existe este produto pertencentes a este carregamento."), tmInformacao);
    EditLPro->setText(atual ? QString::number(atual->Produto) : QString());
}

// Takes the typed total for the current product. It is checked against the quantities attended in
// the orders before anything is stored, so a refused value changes neither m_totais nor the items.
void TFormDivCar::EditQtdeAteEnter()
{
    TProdutoDivergencia *p = produtoAtual();
    if (!m_editando || !p) return;
    Decimal q;
    if (!lerQuantidadeDiv(EditQtdeAte->text(), q)) {
        MostrarMensagem(QStringLiteral("Quantidade inválida: ") + EditQtdeAte->text(), tmAdvertencia);
        return;
    }
    const QString erro = ValidarQuantidadeDivergencia(p->Atendidas(), q);
    if (!erro.isEmpty()) {
        MostrarMensagem(erro, tmAdvertencia);
        EditQtdeAte->setText(totalProduto(*p).paraTexto().replace(QLatin1Char('.'), QLatin1Char(',')));
        EditQtdeAte->setFocus();
        return;
    }
    // The total is kept even when nothing is apportioned. With "Ratear nos Itens" unticked and 8
    // typed over items of 6 and 4, the items still add up to 10, and saving is refused until they
    // are corrected to 8.
    m_totais[{p->Produto, p->Embalagem}] = q;
    if (CheckRateio->isChecked()) {
        // One share per order item, in the order of Linhas, since both are read with the same
        // index. Only the items change here; the quantities of their batches stay as they were.
        const std::vector<Decimal> rateio = RatearDivergenciaCarregamento(p->Atendidas(), q);
        for (size_t k = 0; k < p->Linhas.size(); ++k) p->Linhas[k].Item.Quantidade = rateio[k];
        mostrarItens();
    }
}

// Takes a hand edit of an item's loaded quantity. A quantity equal to the one attended in the
// order is accepted, a larger one is refused with a message, and unreadable text is simply undone.
// Example: a product read as 6 and 4 has its total fixed at 10 by the first edit; lowering the 6
// to 5 gives a sum of 9, and saving is refused until the items reach 10 again or a total of 9 is
// entered.
void TFormDivCar::itemAlterado(QTableWidgetItem *celula)
{
    if (m_preenchendo || celula->column() != kColunaCarregadaDiv) return;
    TProdutoDivergencia *p = produtoAtual();
    if (!p || celula->row() >= int(p->Linhas.size())) return;
    TLinhaDivergencia &l = p->Linhas[size_t(celula->row())];
    Decimal q;
    const bool lida = lerQuantidadeDiv(celula->text(), q);
    if (lida && !(q > l.Atendida)) {
        // a hand edit fixes the product's total at its sum as read, when none was typed
        m_totais.emplace(std::make_pair(p->Produto, p->Embalagem), p->Carregada);
        l.Item.Quantidade = q;
    } else if (lida) {
        MostrarMensagem(kMensagemItemDiv, tmAdvertencia);
    }
    // The cell is rewritten from the stored quantity in every case: an accepted "5" becomes
    // "5,00", and a refused value gives way to the previous one. setText fires itemChanged again,
    // hence the flag around it.
    m_preenchendo = true;
    celula->setText(l.Item.Quantidade.paraTextoBR(2));
    m_preenchendo = false;
}

// Stores the quantity of one batch of the current item. Here it only has to be a number that is
// not negative; it is not compared with the item or with the batch. An error returned by
// GravarDivergenciaCarregamento is shown when saving.
void TFormDivCar::loteAlterado(QTableWidgetItem *celula)
{
    if (m_preenchendo || celula->column() != kColunaLoteDiv) return;
    TLinhaDivergencia *l = linhaAtual();
    if (!l || celula->row() >= int(l->Item.Lotes.size())) return;
    TLoteDivergencia &lote = l->Item.Lotes[size_t(celula->row())];
    Decimal q;
    if (lerQuantidadeDiv(celula->text(), q)) lote.Quantidade = q;
    m_preenchendo = true;
    celula->setText(lote.Quantidade.paraTextoBR(2));
    m_preenchendo = false;
}

// Saves after the user's confirmation. False covers a missing right, a window not in edit, a
// refused confirmation and a failed check or write; closeEvent relies on it to keep the window
// open.
bool TFormDivCar::tbGravarClick()
{
    if (!exigirDireito(TDireito::Alterar)) return false;
    if (!m_editando) return false;
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja gravar as alterações no carregamento?"), tmConfirmacao) != mrYes) return false;
    for (size_t l = 0; l < m_produtos.size(); ++l) {
        const TProdutoDivergencia &p = m_produtos[l];
        const auto total = m_totais.find({p.Produto, p.Embalagem});
        // Only products with an entry in m_totais are compared; one that nobody touched has no
        // total to contradict. At the first difference the product is selected, so that the items
        // to correct are in view, and nothing has been written yet.
        if (total != m_totais.end() && total->second != p.SomaCarregada()) {
            GradeProdutos->setCurrentCell(int(l), 0);
            MostrarMensagem(QStringLiteral("O valor atendido no produto: \"") + p.Descricao
                                + QStringLiteral("\" não confere com a soma dos valores atendidos nos pedidos."),
                            tmAdvertencia);
            return false;
        }
    }
    // An error leaves m_produtos, m_totais and the edit state as they are, so the user can correct
    // the quantities and save again.
    const QString erro = GravarDivergenciaCarregamento(EmpresaAtual, m_carcod, ItensParaGravar(m_produtos));
    if (!erro.isEmpty()) {
        MostrarMensagem(erro, tmAdvertencia);
        return false;
    }
    // Reading the loading again selects the first product, so the row is noted beforehand. It is a
    // position and not a product: the new list may be shorter, hence the range test.
    const int linha = GradeProdutos->currentRow();
    AbrirCarregamento(m_carcod);
    if (linha >= 0 && linha < GradeProdutos->rowCount()) GradeProdutos->setCurrentCell(linha, 0);
    return true;
}

void TFormDivCar::keyPressEvent(QKeyEvent *evento)
{
    if (evento->key() == Qt::Key_F1) {
        AbrirTopicoAjuda(topicoAjudaJanela());
        return;
    }
    if (evento->key() != Qt::Key_Escape) return QWidget::keyPressEvent(evento);
    if (!m_editando) {
        close();
        return;
    }
    // The edits exist only in memory until they are saved, so reading the loading again is enough
    // to undo them.
    if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) == mrYes) AbrirCarregamento(m_carcod);
}

void TFormDivCar::closeEvent(QCloseEvent *evento)
{
    if (m_editando) {
        const int r = MostrarMensagem(QStringLiteral("Deseja salvar alterações antes de sair?"), tmGravacao);
        // A yes closes the window only if the save succeeds. tbGravarClick asks its own question,
        // and a no there also counts as not saved. An answer other than cancel or yes closes the
        // window and drops the edits.
        if (r == mrCancel || (r == mrYes && !tbGravarClick())) {
            evento->ignore();
            return;
        }
    }
    evento->accept();
}
