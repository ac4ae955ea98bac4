/*
 * Runs a small view-and-edit cycle over one issued invoice, in which only the batch text of its
 * items can change. The search or a direct call leads to CarregarNota, which fills m_nota and
 * redraws the window; Alterar opens the edit, and Gravar sends the typed batches to ControleLote
 * and loads the invoice again. Two members carry the state: m_nota holds what was last read and
 * m_editando tells whether the grid accepts typing. After either changes, atualizarBotoes must run
 * so that buttons and grid follow.
 */
#include "sales/invoicing/FrmCtrlLote.h"

#include "framework/core/Aplicacao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/data/FormatoCampo.h"
#include "framework/forms/Mensagem.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/session/Sessao.h"
#include "sales/invoicing/SaidaComDigitacao.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Zero-based position of "Lote" among the six grid columns. It has to move with the header labels
// and with the order of the texts in mostrarNota.
constexpr int kColunaLote = 5;

} // namespace

TFrmCtrlLote::TFrmCtrlLote(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FrmCtrlLote"));
    setWindowTitle(QStringLiteral("Controle de Lote"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto *layout = new QVBoxLayout(corpo());
    auto *titulo = new QLabel(QStringLiteral("CONTROLE DE LOTE"), corpo());
    titulo->setStyleSheet(QStringLiteral("font-weight: bold"));
    layout->addWidget(titulo);
    layout->addWidget(CriarBarraCadastro(this, {BotaoAlterar, BotaoGravar, BotaoBuscar, {"tbImprimir", "&Imprimir", "Imprime o controle de lote"},
                                                BotaoAjuda, BotaoSair}));
    // The buttons are found by object name, so the bar must already exist, and the name given for
    // the print button above must equal the one looked up here.
    tbAlterar = BotaoBarra(this, QStringLiteral("tbAlterar"));
    tbGravar = BotaoBarra(this, QStringLiteral("tbGravar"));
    tbBuscar = BotaoBarra(this, QStringLiteral("tbBuscar"));
    tbImprimir = BotaoBarra(this, QStringLiteral("tbImprimir"));
    tbAjuda = BotaoBarra(this, QStringLiteral("tbAjuda"));
    tbSair = BotaoBarra(this, QStringLiteral("tbSair"));
    auto *g = new QGridLayout;
    // The table holds the addresses of the member pointers, so the loop below creates each edit
    // and stores it straight in its member. A null third entry marks a field without a description
    // box.
    const struct {
        const char *rotulo;
        QLineEdit **edit;
        QLineEdit **descricao;
    } campos[] = {{"Cliente", &EditCliente, &EditClienteDes},
                  {"Número", &EditNumero, nullptr},
                  {"Série", &EditSerie, nullptr},
                  {"Dt. Emis.", &EditEmissao, nullptr},
                  {"Dt. Saída", &EditSaida, nullptr},
                  {"Op.", &EditOperacao, &EditOperacaoDes},
                  {"Peso Bruto", &EditPesoBruto, nullptr},
                  {"Peso Liq.", &EditPesoLiq, nullptr},
                  {"Volume", &EditVolume, nullptr},
                  {"Carregamento", &EditCarregamento, nullptr},
                  {"Transportadora", &EditTransportadora, &EditTransportadoraDes},
                  {"Vendedor", &EditVendedor, &EditVendedorDes},
                  {"Tipo de Frete", &EditTipoFrete, nullptr}};
    int i = 0;
    for (const auto &c : campos) {
        // Three fields per row, three grid columns per field. "Op." is entry 5, so it lands on row
        // 1 with its label in column 6, its code in 7 and its description in 8.
        const int linha = i / 3, coluna = (i % 3) * 3;
        g->addWidget(new QLabel(QString::fromUtf8(c.rotulo), corpo()), linha, coluna);
        *c.edit = new QLineEdit(corpo());
        (*c.edit)->setReadOnly(true);
        if (c.descricao) {
            g->addWidget(*c.edit, linha, coluna + 1);
            *c.descricao = new QLineEdit(corpo());
            (*c.descricao)->setReadOnly(true);
            g->addWidget(*c.descricao, linha, coluna + 2);
        } else {
            // Without a description the edit spans both columns, which keeps the fields aligned
            // with those that have one.
            g->addWidget(*c.edit, linha, coluna + 1, 1, 2);
        }
        ++i;
    }
    EditTipoFrete->setToolTip(QStringLiteral("CIF: Frete pago pelo fornecedor    FOB: Frete pago pela empresa"));
    layout->addLayout(g);
    GridItens = new QTableWidget(0, 6, corpo());
    GridItens->setObjectName(QStringLiteral("GridItens"));
    GridItens->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Referência"), QStringLiteral("Descrição"),
                                          QStringLiteral("Un."), QStringLiteral("Qtde"), QStringLiteral("Lote")});
    GridItens->horizontalHeader()->setStretchLastSection(true);
    GridItens->setColumnWidth(2, 260);
    layout->addWidget(GridItens, 1);
    resize(960, 560);
    connect(tbAlterar, &QToolButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Alterar(); }); });
    connect(tbGravar, &QToolButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Gravar(); }); });
    connect(tbBuscar, &QToolButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { tbBuscarClick(); }); });
    connect(tbImprimir, &QToolButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Imprimir(); }); });
    connect(tbSair, &QToolButton::clicked, this, &QWidget::close);
    // the batches typed into an issued invoice's items: only ever an alteration
    protegerAcao(tbGravar, TDireito::Alterar);
    atualizarBotoes();
}

void TFrmCtrlLote::tbBuscarClick()
{
    // A parentless edit on the stack merely receives the code picked in the search. If it stays
    // empty, toInt gives 0 and the invoice on screen is left as it was.
    QLineEdit codigo;
    PesquisarCodigoSemFonte({&codigo}, {}, ControleLote::SqlPesquisa(EmpresaAtual), false);
    if (codigo.text().toInt() > 0) CarregarNota(codigo.text().toInt());
}

void TFrmCtrlLote::CarregarNota(int nfcod)
{
    m_nota = ControleLote::Carregar(nfcod, EmpresaAtual);
    // Loading always ends the edit. Gravar and the Escape key rely on this to return to viewing
    // with the stored batches.
    m_editando = false;
    mostrarNota();
    atualizarBotoes();
}

void TFrmCtrlLote::mostrarNota()
{
    const NotaControleLote &n = m_nota;
    // Codes of zero or less show as blank instead of "0". The invoice number does not pass through
    // here and is shown as it is.
    const auto codigo = [](int c) { return c > 0 ? QString::number(c) : QString(); };
    EditCliente->setText(codigo(n.cliente));
    EditClienteDes->setText(n.nomeCliente);
    EditNumero->setText(QString::number(n.numero));
    EditSerie->setText(n.serie);
    // An invalid date turns into an empty text, so a missing date leaves its field blank.
    EditEmissao->setText(n.emissao.toString(QStringLiteral("dd/MM/yyyy")));
    EditSaida->setText(n.saida.toString(QStringLiteral("dd/MM/yyyy")));
    EditOperacao->setText(codigo(n.operacao));
    EditOperacaoDes->setText(n.nomeOperacao);
    EditPesoBruto->setText(FormatarNumero(QStringLiteral("#,##0.000"), n.pesoBruto));
    EditPesoLiq->setText(FormatarNumero(QStringLiteral("#,##0.000"), n.pesoLiquido));
    EditVolume->setText(FormatarNumero(QStringLiteral("#,##0"), n.volumes));
    EditCarregamento->setText(codigo(n.carregamento));
    EditTransportadora->setText(codigo(n.transportadora));
    EditTransportadoraDes->setText(n.nomeTransportadora);
    EditVendedor->setText(codigo(n.vendedor));
    EditVendedorDes->setText(n.nomeVendedor);
    EditTipoFrete->setText(n.tipoFrete);
    GridItens->setRowCount(int(n.itens.size()));
    for (int r = 0; r < n.itens.size(); ++r) {
        const ItemControleLote &i = n.itens[r];
        const QStringList textos{QString::number(i.produto), i.referencia, i.descricao, i.unidade,
                                 FormatarNumero(QStringLiteral("#,##0.###"), i.quantidade), i.lote};
        for (int c = 0; c < textos.size(); ++c) {
            auto *celula = new QTableWidgetItem(textos[c]);
            // Cells outside the batch column lose their editable flag for good, because
            // atualizarBotoes later switches the edit triggers of the whole grid.
            if (c != kColunaLote) celula->setFlags(celula->flags() & ~Qt::ItemIsEditable);
            // The table takes ownership of the cell and deletes the one it replaces, so reloading
            // an invoice needs no cleanup.
            GridItens->setItem(r, c, celula);
        }
    }
}

void TFrmCtrlLote::atualizarBotoes()
{
    const bool tem = m_nota.nfcod > 0;
    tbAlterar->setEnabled(tem && !m_editando);
    tbGravar->setEnabled(m_editando);
    tbBuscar->setEnabled(!m_editando);
    tbImprimir->setEnabled(!m_editando);
    // The exit button is off during an edit; a close that comes another way is handled by
    // FormClose.
    tbSair->setEnabled(!m_editando);
    // only the batch column, and only in edit; rows are never added nor removed
    GridItens->setEditTriggers(m_editando ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
}

void TFrmCtrlLote::Alterar()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    if (m_nota.nfcod <= 0) return;
    m_editando = true;
    atualizarBotoes();
    // Puts the cursor on the first batch so typing can start at once; an invoice without items has
    // no cell to select.
    if (GridItens->rowCount() > 0) GridItens->setCurrentCell(0, kColunaLote);
    GridItens->setFocus();
}

bool TFrmCtrlLote::Gravar()
{
    if (!exigirDireito(TDireito::Alterar)) return false;
    if (!m_editando) return false;
    // leaving the current cell hands an open editor's text over first
    GridItens->setCurrentIndex(QModelIndex());
    // Works on a copy, so m_nota still holds the stored batches if the save fails. Grid row r is
    // item r because mostrarNota fills them in that order; sorting or moving rows would give
    // batches to the wrong items.
    QList<ItemControleLote> itens = m_nota.itens;
    for (int r = 0; r < itens.size(); ++r) itens[r].lote = GridItens->item(r, kColunaLote) ? GridItens->item(r, kColunaLote)->text().trimmed() : QString();
    try {
        ControleLote::GravarLotes(m_nota.nfcod, itens);
    } catch (const std::exception &e) {
        // nothing was written: the typed texts stay in the grid for another try
        MostrarMensagem(QStringLiteral("Erro ao gravar os lotes da nota fiscal.\r\n") + QString::fromUtf8(e.what()), tmAdvertencia);
        return false;
    }
    // Reads the invoice back after the save, which closes the edit and shows what is stored. It
    // stands outside the try, so a failed reading is not reported as a failed save.
    CarregarNota(m_nota.nfcod);
    return true;
}

void TFrmCtrlLote::Imprimir()
{
    tbImprimir->setEnabled(false);
    // Restores the buttons on return or exception. It calls atualizarBotoes instead of simply
    // enabling the button, so the rules of the current state still decide.
    struct Reabilitar {
        TFrmCtrlLote *w;
        ~Reabilitar() { w->atualizarBotoes(); }
    } reabilitar{this};
    ControleLote::Imprimir(m_nota.nfcod, EmpresaAtual);
}

void TFrmCtrlLote::FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift)
{
    if (tecla == Qt::Key_Escape && m_editando) {
        // Clearing the key consumes Escape whatever the answer, and the base class does not see it
        // during an edit. Yes reloads the invoice and drops the typed texts; otherwise the edit
        // goes on.
        tecla = 0;
        if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) == mrYes) CarregarNota(m_nota.nfcod);
        return;
    }
    TFormBase::FormKeyDown(sender, tecla, shift);
}

void TFrmCtrlLote::FormClose(QObject *sender, TAcaoFechar &acao)
{
    // Gravar is passed as the way to save, and its false result reports a refused save. When the
    // helper returns false, caNone keeps the window open and the base handler is skipped.
    if (!ConfirmarSaidaComDigitacao(m_editando, [this] { return Gravar(); })) {
        acao = TAcaoFechar::caNone;
        return;
    }
    TFormBase::FormClose(sender, acao);
}
