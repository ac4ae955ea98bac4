/*
 * Lets the user swap or adjust the components of a basket production order. m_ordem is the working
 * copy: grid edits and TrocarComponente change it in memory, and only tbGravarClick hands it to
 * TrocaCestaServico to be stored. MostrarOrdem is the single way to load, reload or blank an
 * order, and it also resets m_alterada and the edit mode. The upper grid picks a basket, the lower
 * one shows its components, and m_componentesGrade links each lower row to its entry in m_ordem.
 */
#include "production/baskets/window/FormCestaTroca.h"

#include "framework/core/Aplicacao.h"
#include "framework/core/Excecao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/forms/ConfirmacaoSaida.h"
#include "framework/forms/Ajuda.h"
#include "framework/forms/Mensagem.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/session/Sessao.h"
#include "production/baskets/window/FormBuscaOrdemCesta.h"
#include "production/baskets/window/FormCestaTrocaItem.h"
#include "production/baskets/window/GradeCesta.h"

#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
const QColor kVerdeTroca(0, 0x80, 0);
const QColor kVermelhoTroca(0xFF, 0, 0);
// Codes of 0 or less show as blank, so an empty order leaves the header boxes empty.
QString CodigoTroca(int c) { return c > 0 ? QString::number(c) : QString(); }
} // namespace

TFormCestaTroca::TFormCestaTroca(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormCestaTroca"));
    setWindowTitle(QStringLiteral("Alterar Item de Produção de Cesta Básica"));
    definirKeyPreview(true);
    // A replaceable hook: TrocarComponente opens its dialog through it, so a caller can put
    // something else in place of the modal exec().
    exibirDialogo = [](QDialog *d) { d->exec(); };
    criarTela();
    // Needs the toolbar and both grids, so criarTela has to run first.
    HabilitarEdicao(false);
    for (const char *b : {"tbGravar", "tbExcluir", "tbImprimir"}) BotaoBarra(this, QString::fromLatin1(b))->setEnabled(false);
}

void TFormCestaTroca::criarTela()
{
    auto *l = new QVBoxLayout(corpo());
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(CriarBarraCadastro(this, {{"tbNovo", "&Novo", "Escolhe a ordem de produção aberta"}, BotaoGravar,
                                           {"tbExcluir", "Excluir", "Exclui"}, {"tbImprimir", "&Imprimir", "Imprime"}, BotaoBuscar,
                                           BotaoAjuda, SeparadorBarra, BotaoSair}));
    LigarBotoesBarra<TFormCestaTroca>(this, {{"tbNovo", &TFormCestaTroca::tbNovoClick},
                                             {"tbGravar", &TFormCestaTroca::tbGravarClick},
                                             {"tbExcluir", &TFormCestaTroca::tbExcluirClick},
                                             {"tbBuscar", &TFormCestaTroca::tbBuscarClick}});
    declararSemGravacao(BotaoBarra(this, QStringLiteral("tbImprimir")));
    connect(BotaoBarra(this, QStringLiteral("tbAjuda")), &QToolButton::clicked, this, [] { AbrirTopicoAjuda(85); });
    connect(BotaoBarra(this, QStringLiteral("tbSair")), &QToolButton::clicked, this, &QWidget::close);
    auto *titulo = new QLabel(QStringLiteral("ALTERAR ITEM DE PRODUÇÃO DE CESTA BÁSICA [V13.10.3.1]"), corpo());
    titulo->setObjectName(QStringLiteral("PanelTitulo"));
    titulo->setAlignment(Qt::AlignCenter);
    l->addWidget(titulo);
    auto *cab = new QGridLayout;
    PanelCodigo = new QLabel(QStringLiteral(" Código => "), corpo());
    PanelCodigo->setObjectName(QStringLiteral("PanelCodigo"));
    cab->addWidget(PanelCodigo, 0, 0);
    // Puts a label at coluna, the code box at coluna + 1 and the optional description at coluna +
    // 2, storing the boxes in the members passed by reference. par(1, 4, ...) thus fills columns
    // 4, 5 and 6, and groups starting at 1 end at 3, so the two never overlap. With a null
    // nomeDes, des is left alone, which is why nenhum can be passed.
    const auto par = [&](int linha, int coluna, const QString &rotulo, QLineEdit *&cod, QLineEdit *&des, const char *nome, const char *nomeDes) {
        cab->addWidget(new QLabel(rotulo, corpo()), linha, coluna);
        cod = EditCesta(corpo(), nome, 0, true);
        cab->addWidget(cod, linha, coluna + 1);
        if (nomeDes) {
            des = EditCesta(corpo(), nomeDes, 0, true);
            cab->addWidget(des, linha, coluna + 2);
        }
    };
    QLineEdit *nenhum = nullptr;
    par(0, 1, QStringLiteral("Dt. Lanc."), EditDataLanc, nenhum, "EditDataLanc", nullptr);
    par(0, 4, QStringLiteral("Proposta"), EditProposta, nenhum, "EditProposta", nullptr);
    par(1, 1, QStringLiteral("Funcionário"), EditFuncionario, EditFuncionarioDes, "EditFuncionario", "EditFuncionarioDes");
    par(2, 1, QStringLiteral("Cliente"), EditCliente, EditClienteDes, "EditCliente", "EditClienteDes");
    par(3, 1, QStringLiteral("Livro de Preço"), EditLP, EditLPDes, "EditLP", "EditLPDes");
    par(1, 4, QStringLiteral("Plano de Pagamento"), EditPlPg, EditPlPgDes, "EditPlPg", "EditPlPgDes");
    par(2, 4, QStringLiteral("Cobrança"), EditTC, EditTCDes, "EditTC", "EditTCDes");
    l->addLayout(cab);
    auto *grpCestas = new QGroupBox(QStringLiteral("Cesta Básica"), corpo());
    auto *lc = new QVBoxLayout(grpCestas);
    DBGrid3 = CriarGradeCesta(grpCestas, "DBGrid3",
                              {QStringLiteral("Código"), QStringLiteral("Descrição"), QStringLiteral("Embalagem"), QStringLiteral("Qtde"),
                               QStringLiteral("Qtde Ate")});
    lc->addWidget(DBGrid3);
    l->addWidget(grpCestas, 1);
    auto *grpItens = new QGroupBox(QStringLiteral("Itens da Cesta"), corpo());
    auto *li = new QVBoxLayout(grpItens);
    DBGrid1 = CriarGradeCesta(grpItens, "DBGrid1",
                              {QStringLiteral("Código"), QStringLiteral("Descrição"), QStringLiteral("Embalagem"), QStringLiteral("Qtde"),
                               QStringLiteral("Vl. Tab"), QStringLiteral("% Desc"), QStringLiteral("Vl. Ven"), QStringLiteral("Total")});
    li->addWidget(DBGrid1);
    l->addWidget(grpItens, 1);
    // in edit mode the quantity and the sale value of a component are typed in the grid too
    DBGrid1->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    connect(DBGrid1, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *i) {
        // itemChanged also fires while the program fills the grid; m_preenchendo keeps those
        // changes from being taken as typed by the user.
        if (m_preenchendo || !m_edicao || i->row() >= m_componentesGrade.size()) return;
        ComponenteTroca &c = m_ordem.componentes[m_componentesGrade[i->row()]];
        const Decimal valor = LerDecimalCesta(i->text());
        // Only the quantity (column 3) and the sale value (column 6) are accepted; any other
        // column returns before the order is marked as changed.
        if (i->column() == 3) c.opimpqtde = valor;
        else if (i->column() == 6) c.opimpvlven = valor.arredondadoPar(2);
        else return;
        // The discount is derived from the table price and the sale value, so it is recalculated
        // here and is not typed itself.
        c.opimppercdesc = TrocaCestaServico::PercentualDesconto(c.opimpvl, c.opimpvlven);
        m_alterada = true;
        // Queued so that the refill happens after this handler returns; a direct call would
        // rebuild the grid while it is still reporting the change of one of its items.
        QMetaObject::invokeMethod(this, [this] { mostrarComponentes(); }, Qt::QueuedConnection);
    });
    connect(DBGrid3, &QTableWidget::currentCellChanged, this, [this] { mostrarComponentes(); });
    connect(DBGrid1, &QTableWidget::cellDoubleClicked, this, [this] { ExecutarTratandoExcecao([this] { TrocarComponente(); }); });
}

// The component grid is redrawn because the editable flag of its cells depends on m_edicao.
void TFormCestaTroca::HabilitarEdicao(bool edicao)
{
    m_edicao = edicao;
    mostrarComponentes();
    const auto habilitar = [this](const char *b, bool h) { BotaoBarra(this, QString::fromLatin1(b))->setEnabled(h); };
    for (const char *b : {"tbNovo", "tbExcluir", "tbBuscar", "tbImprimir", "tbAjuda"}) habilitar(b, !edicao);
    habilitar("tbGravar", edicao);
    // Undoes what the loop above has just done for this button, so tbImprimir ends up disabled in
    // both modes.
    if (!edicao) habilitar("tbImprimir", false);
    // Also overrides the loop: outside edit mode the button needs a loaded order.
    habilitar("tbExcluir", !edicao && m_ordem.opcod > 0);
}

// Relies on the grid rows being in the order of m_ordem.cestas, as mostrar fills them. Returns 0
// when no basket is current.
int TFormCestaTroca::cestaAtual() const
{
    const int r = DBGrid3->currentRow();
    return r >= 0 && r < m_ordem.cestas.size() ? m_ordem.cestas[r].procod : 0;
}

void TFormCestaTroca::mostrar()
{
    const OrdemTroca &o = m_ordem;
    PanelCodigo->setText(QStringLiteral(" Código => ") + CodigoTroca(o.opcod));
    // An order without a valid creation time, such as a blank one, shows an empty box.
    EditDataLanc->setText(o.opcadhorario.isValid() ? o.opcadhorario.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) : QString());
    EditProposta->setText(CodigoTroca(o.opcbpropcod));
    EditFuncionario->setText(CodigoTroca(o.opcadusuparcod));
    EditFuncionarioDes->setText(o.funcionario);
    EditCliente->setText(CodigoTroca(o.cbpropcliparcod));
    EditClienteDes->setText(o.pardes);
    EditLP->setText(CodigoTroca(o.cbproplpcod));
    EditLPDes->setText(o.lpdes);
    EditPlPg->setText(CodigoTroca(o.cbpropplpgcod));
    EditPlPgDes->setText(o.plpgdes);
    EditTC->setText(CodigoTroca(o.cbproptccod));
    EditTCDes->setText(o.tcdes);
    QList<QStringList> linhas;
    for (const CestaTroca &c : o.cestas)
        linhas << QStringList{QString::number(c.procod), c.prodes, c.uvedes, QuantidadeCesta(c.opiqtde), QuantidadeCesta(c.opiqtdeate)};
    PreencherGradeCesta(DBGrid3, linhas, {0, 3, 4});
    // Called explicitly because currentCellChanged does not fire when the current cell stays the
    // same, and the components of the previous order would remain.
    mostrarComponentes();
}

void TFormCestaTroca::mostrarComponentes()
{
    const int cesta = cestaAtual();
    QList<QStringList> linhas;
    QList<QColor> cores;
    // Rebuilt along with the rows, since the grid shows only one basket's components. If the
    // components belong to baskets 10, 20 and 10 and basket 10 is current, the list becomes 0 and
    // 2, so an edit in grid row 1 reaches componentes[2].
    m_componentesGrade.clear();
    for (int k = 0; k < m_ordem.componentes.size(); ++k) {
        const ComponenteTroca &c = m_ordem.componentes[k];
        if (c.cesta != cesta) continue;
        m_componentesGrade << k;
        linhas << QStringList{QString::number(c.procod), c.prodes, c.uvedes, DinheiroCesta(c.opimpqtde), DinheiroCesta(c.opimpvl),
                              DinheiroCesta(c.opimppercdesc), DinheiroCesta(c.opimpvlven), DinheiroCesta(c.Total())};
        // components added by a swap in red
        cores << (c.original ? QColor(Qt::black) : kVermelhoTroca);
    }
    // Stays set through the flag loop too, because setFlags on a table item emits itemChanged just
    // as a new text does.
    m_preenchendo = true;
    PreencherGradeCesta(DBGrid1, linhas, {0, 3, 4, 5, 6, 7}, cores);
    for (int r = 0; r < DBGrid1->rowCount(); ++r)
        for (int c = 0; c < DBGrid1->columnCount(); ++c) {
            QTableWidgetItem *i = DBGrid1->item(r, c);
            // The two editable columns must match those handled by the itemChanged slot in
            // criarTela.
            const bool editavel = m_edicao && (c == 3 || c == 6);
            i->setFlags(editavel ? i->flags() | Qt::ItemIsEditable : i->flags() & ~Qt::ItemIsEditable);
        }
    m_preenchendo = false;
}

// An opcod of 0 gives a blank order, which is how an edit is dropped. If Abrir throws, m_ordem and
// the screen stay as they were. HabilitarEdicao comes last because it reads m_ordem.opcod.
void TFormCestaTroca::MostrarOrdem(int opcod, bool edicao)
{
    m_ordem = opcod > 0 ? TrocaCestaServico::Abrir(opcod) : OrdemTroca();
    m_alterada = false;
    mostrar();
    HabilitarEdicao(edicao);
}

void TFormCestaTroca::tbNovoClick()
{
    if (!exigirDireito(TDireito::Incluir)) return;
    if (m_edicao) return;
    TFormCestaTrocaBusca busca(this);
    busca.exec();
    // An order picked here opens for editing, whereas tbBuscarClick opens one for viewing only.
    if (busca.escolheu()) MostrarOrdem(busca.opcodEscolhido(), true);
}

void TFormCestaTroca::TrocarComponente()
{
    if (!m_edicao) return;
    const int r = DBGrid1->currentRow();
    if (r < 0 || r >= m_componentesGrade.size()) return;
    // Copied rather than referenced, because AplicarTroca receives m_ordem to change, and a
    // reference into its component list might not survive that.
    const ComponenteTroca trocado = m_ordem.componentes[m_componentesGrade[r]];
    TFormCestaTrocaItem dialogo(m_ordem, trocado, this);
    exibirDialogo(&dialogo);
    // Leaving the dialog without finishing the swap keeps the order and m_alterada untouched.
    if (!dialogo.trocaFinalizada()) return;
    TrocaCestaServico::AplicarTroca(m_ordem, trocado.cesta, trocado.procod, dialogo.lista());
    m_alterada = true;
    mostrarComponentes();
}

void TFormCestaTroca::tbGravarClick()
{
    if (!exigirDireito(TDireito::Gravar)) return;
    if (!m_edicao) return;
    // Any answer other than yes returns with the edit still open.
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja gravar as alterações nessa ordem de produção?"), tmConfirmacao) != mrYes) return;
    try {
        TrocaCestaServico::Gravar(m_ordem);
    } catch (const Excecao &e) {
        MostrarMensagem(QStringLiteral("Ocorreu um erro na Troca de itens dessa Ordem de produção!\r\n") + e.mensagem(), tmAdvertencia);
        // m_edicao stays true after a failure, so the changes remain on screen for another
        // attempt.
        return;
    }
    // Reloads the order from the service instead of keeping the working copy, and leaves edit mode
    // with m_alterada cleared.
    MostrarOrdem(m_ordem.opcod, false);
    MostrarMensagem(QStringLiteral("Troca de Itens da Ordem de Produção gravada com sucesso!"), tmInformacao);
}

void TFormCestaTroca::tbExcluirClick()
{
    // the button has no action of its own; it still asks its right
    if (!exigirDireito(TDireito::Excluir)) return;
}

void TFormCestaTroca::tbBuscarClick()
{
    if (m_edicao) return;
    ExecutarTratandoExcecao([this] {
        // A box without a parent, never shown by this method; it only carries the chosen code back
        // from the search.
        QLineEdit codigo;
        if (PesquisarCodigoCores({&codigo}, {}, TrocaCestaServico::SQLBuscarProduzidas(), QStringLiteral("status"), {QStringLiteral("PD")},
                                 {kVerdeTroca}, false, true, false, {EmpresaAtual})
            && codigo.text().toInt() > 0)
            MostrarOrdem(codigo.text().toInt(), false);
    });
}

void TFormCestaTroca::FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift)
{
    // Giving up the edit loads a blank order, so the changes in memory are discarded. Once
    // handled, the key does not go on to the base form.
    if (EscDesisteDaEdicao(tecla, m_edicao, [this] { MostrarOrdem(0, false); })) return;
    TFormBase::FormKeyDown(sender, tecla, shift);
}

void TFormCestaTroca::FormClose(QObject *sender, TAcaoFechar &acao)
{
    // Asks only when there are unsaved changes. tbGravarClick returns nothing, so the lambda reads
    // the result from m_edicao: a successful save turns it off, while a missing right, a no or an
    // error leaves it on, which reports the save as not done.
    if (m_edicao && m_alterada && !PodeFecharComEdicao([this] { tbGravarClick(); return !m_edicao; })) {
        acao = TAcaoFechar::caNone;
        return;
    }
    TFormBase::FormClose(sender, acao);
}
