/*
 * Lets a user type, store, look up and delete a manifest invoice held in m_nota, leaving
 * calculation and storage to ManifestoNF. m_inserindo marks a new invoice in typing; adding items
 * and storing need it. Novo starts one, SairProduto resolves the product typed, AdicionarItem puts
 * it into m_nota, and Gravar reads the header edits and stores the whole. Buscar and Carregar
 * bring back a stored invoice, which Excluir can remove. After changing m_nota these methods call
 * mostrar, which rewrites the edits, grid and totals and lets habilitarItens decide what can be
 * used.
 */
#include "sales/invoicing/FormNFMF.h"

#include "framework/core/Excecao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/crud/PerguntaRegistroExistente.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/session/RegistroUsuarioLogado.h"
#include "framework/session/Sessao.h"
#include "sales/invoicing/ManifestoNF.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Empty, incomplete or impossible text, such as a 31st of February, gives an invalid QDate and
// raises no error, so the result has to be tested with isValid() before use.
QDate dataManifesto(const QString &texto) { return QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy")); }
// Uses the same pattern as dataManifesto, so a date shown by mostrar reads back unchanged in
// lerCabecalho. An invalid date becomes empty text.
QString textoDataManifesto(const QDate &d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }

} // namespace

// Builds the controls first, then connects them, and ends with an empty m_nota drawn by mostrar,
// so the window opens with the item edits disabled until Novo runs.
TFormNFMF::TFormNFMF(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormNFMF"));
    setWindowTitle(QStringLiteral("Manutenção de Notas Fiscais Manifesto"));
    // The window deletes itself when closed, so a pointer to it must not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(900, 640);
    auto *layout = new QVBoxLayout(corpo());
    layout->addWidget(CriarBarraCadastro(corpo(), {BotaoNovo, BotaoAlterar, BotaoGravar, BotaoExcluir, BotaoBuscar, BotaoAjuda, BotaoSair}));
    TBNovo = BotaoBarra(corpo(), QStringLiteral("tbNovo"));
    TBAlterar = BotaoBarra(corpo(), QStringLiteral("tbAlterar"));
    TBGravar = BotaoBarra(corpo(), QStringLiteral("tbGravar"));
    TBExcluir = BotaoBarra(corpo(), QStringLiteral("tbExcluir"));
    TBBuscar = BotaoBarra(corpo(), QStringLiteral("tbBuscar"));
    TBSair = BotaoBarra(corpo(), QStringLiteral("tbSair"));
    TBAlterar->setEnabled(false);   // a stored manifest invoice is never changed

    auto *cabecalho = new QGridLayout;
    int coluna = 0;
    auto edit = [&](QLineEdit *&e, const char *nome, const char *rotulo, int tamanho, int linha) {
        e = new QLineEdit(corpo());
        e->setObjectName(QLatin1String(nome));
        if (tamanho > 0) e->setMaxLength(tamanho);
        if (linha != 0) coluna = 0;
        cabecalho->addWidget(new QLabel(QString::fromUtf8(rotulo), corpo()), linha, coluna++);
        cabecalho->addWidget(e, linha, coluna++);
    };
    edit(EditNumero, "DBEditNumero", "Número", 6, 0);
    edit(EditSerie, "DBEditSerie", "Série", 5, 0);
    edit(EditEmissao, "DBEditEmissao", "Emissão", 10, 0);
    edit(EditSaida, "DBEditSaida", "Saída", 10, 0);
    edit(EditLancamento, "DBEditLancamento", "Data Lanç.", 0, 1);
    EditHoraLancamento = new QLineEdit(corpo());
    EditHoraLancamento->setObjectName(QStringLiteral("DBEditHoraLancamento"));
    EditHoraLancamento->setReadOnly(true);
    cabecalho->addWidget(new QLabel(QStringLiteral("Hora Lanç."), corpo()), 1, 2);
    cabecalho->addWidget(EditHoraLancamento, 1, 3);
    edit(EditCliente, "DBEditCliente", "Cliente", 8, 0);
    edit(EditClienteDes, "EditClienteDes", "", 0, 0);
    edit(EditCFOP, "EditCFOP", "CFOP", 4, 0);
    for (QLineEdit *e : {EditLancamento, EditCliente, EditClienteDes, EditCFOP}) e->setReadOnly(true);
    EditLancamento->setFocusPolicy(Qt::NoFocus);
    layout->addLayout(cabecalho);

    auto *tipo = new QGroupBox(QStringLiteral("Tipo de Venda"), corpo());
    tipo->setObjectName(QStringLiteral("RadioGroupTipoVenda"));
    auto *tipoLayout = new QHBoxLayout(tipo);
    RadioEstadual = new QRadioButton(QStringLiteral("Estadual"), tipo);
    RadioInterestadual = new QRadioButton(QStringLiteral("InterEstadual"), tipo);
    RadioEstadual->setChecked(true);
    tipoLayout->addWidget(RadioEstadual);
    tipoLayout->addWidget(RadioInterestadual);
    auto *grupo = new QButtonGroup(this);
    // The ids matter: the idClicked handler below takes id 1 as interstate and other ids as
    // in-state.
    grupo->addButton(RadioEstadual, 0);
    grupo->addButton(RadioInterestadual, 1);
    layout->addWidget(tipo);

    GridItens = new QTableWidget(0, 4, corpo());
    GridItens->setObjectName(QStringLiteral("DBGridItens"));
    GridItens->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Descrição"), QStringLiteral("Qtde."), QStringLiteral("Vl. Total")});
    // Cells are not edited in place, because m_nota holds the data and mostrar rewrites the grid
    // from it. An item is changed or removed through the double click handler.
    GridItens->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridItens->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridItens->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    layout->addWidget(GridItens, 1);

    auto *itens = new QHBoxLayout;
    auto campoItem = [&](QLineEdit *&e, const char *nome, const char *rotulo, int tamanho) {
        e = new QLineEdit(corpo());
        e->setObjectName(QLatin1String(nome));
        if (tamanho > 0) e->setMaxLength(tamanho);
        if (*rotulo) itens->addWidget(new QLabel(QString::fromUtf8(rotulo), corpo()));
        itens->addWidget(e);
    };
    campoItem(EditProduto, "EditProduto", "Produto", 8);
    BotaoListaProduto = new QToolButton(corpo());
    BotaoListaProduto->setObjectName(QStringLiteral("BotaoListaProduto"));
    BotaoListaProduto->setText(QStringLiteral("..."));
    BotaoListaProduto->setToolTip(QStringLiteral("Listagem de Produtos"));
    BotaoListaProduto->setFocusPolicy(Qt::NoFocus);
    itens->addWidget(BotaoListaProduto);
    campoItem(EditProdutoDes, "EditProdutoDes", "", 0);
    EditProdutoDes->setReadOnly(true);
    EditEmbalagem = new QLineEdit(corpo());
    EditEmbalagem->setObjectName(QStringLiteral("EditEmbalagem"));
    // This edit is in no layout and stays hidden. It carries the packaging code from the product
    // list or SairProduto to AdicionarItem.
    EditEmbalagem->setVisible(false);
    campoItem(EditQtde, "EditQtde", "Qtde.", 6);
    campoItem(EditValorUnit, "EditValorUnit", "Valor Unitário", 10);
    layout->addLayout(itens);

    auto *totais = new QGroupBox(QStringLiteral("Cálculo do Imposto"), corpo());
    auto *totaisLayout = new QFormLayout(totais);
    auto total = [&](QLabel *&l, const char *nome, const char *rotulo) {
        l = new QLabel(totais);
        l->setObjectName(QLatin1String(nome));
        totaisLayout->addRow(QString::fromUtf8(rotulo), l);
    };
    total(LabelBase, "LabelBase", "Base Cálc. do ICMS");
    total(LabelIcms, "LabelIcms", "Valor do ICMS");
    total(LabelFrete, "LabelFrete", "Valor do Frete");
    total(LabelSeguro, "LabelSeguro", "Valor do Seguro");
    total(LabelOutrasDespesas, "LabelOutrasDespesas", "Outras Despesas");
    total(LabelIpi, "LabelIpi", "Valor Total do IPI");
    total(LabelBaseSt, "LabelBaseSt", "Base Cálc. do ICMS Subst.");
    total(LabelSt, "LabelSt", "Valor do ICMS Subst.");
    total(LabelProdutos, "LabelProdutos", "Valor Total dos Produtos");
    total(LabelDesconto, "LabelDesconto", "Desconto");
    total(LabelTotal, "LabelTotal", "Valor Total da Nota :");
    layout->addWidget(totais);

    connect(TBNovo, &QToolButton::clicked, this, &TFormNFMF::Novo);
    // Esc while a new manifest note is typed asks to give it up; closing asks to save it first
    declararEdicaoRegistro({.editando = [this] { return m_inserindo; },
                            .gravar = [this] { return Gravar(); },
                            .desistir = [this] {
                                // The flag has to be off and m_nota emptied before mostrar runs,
                                // because mostrar clears the header edits when nothing is being
                                // inserted and the invoice has no code.
                                m_inserindo = false;
                                m_nota = {};
                                // Emptying m_nota also drops its company, so the logged one is put
                                // back.
                                m_nota.empresa = EmpresaAtual;
                                mostrar();
                            }});
    connect(TBGravar, &QToolButton::clicked, this, [this] { Gravar(); });
    connect(TBExcluir, &QToolButton::clicked, this, [this] { Excluir(); });
    connect(TBBuscar, &QToolButton::clicked, this, &TFormNFMF::Buscar);
    connect(TBSair, &QToolButton::clicked, this, &QWidget::close);
    // nothing to alter here: the button only answers for its right
    connect(TBAlterar, &QToolButton::clicked, this, [this] { exigirDireito(TDireito::Alterar); });
    // a manifest invoice is only ever recorded new
    protegerAcao(TBGravar, TDireito::Incluir);
    // idClicked comes from a user's click and not from setChecked, so AplicarTipoVenda can set the
    // radio buttons without calling itself again.
    connect(grupo, &QButtonGroup::idClicked, this, [this](int id) { AplicarTipoVenda(id == 1); });
    connect(EditValorUnit, &QLineEdit::returnPressed, this, [this] { AdicionarItem(); });
    connect(EditProduto, &QLineEdit::editingFinished, this, &TFormNFMF::SairProduto);
    // textEdited fires for typing but not for setText, so a code filled in by SairProduto or by
    // the list keeps its name and packaging.
    connect(EditProduto, &QLineEdit::textEdited, this, [this] {
        // another code: the name and packaging shown belong to the one before
        EditProdutoDes->clear();
        EditEmbalagem->clear();
    });
    connect(BotaoListaProduto, &QToolButton::clicked, this, &TFormNFMF::ListarProdutos);
    EditProduto->installEventFilter(this);
    connect(GridItens, &QTableWidget::cellDoubleClicked, this, [this](int linha, int) {
        if (!m_inserindo || linha < 0 || linha >= m_nota.itens.size()) return;
        if (!exigirDireito(TDireito::Incluir)) return;
        // Taken as a copy, so its codes stay valid while RemoverItemManifesto changes the list it
        // came from.
        const TItemNFManifesto item = m_nota.itens[linha];
        const int r = MostrarMensagem(QStringLiteral("Registro já existente. O que deseja fazer?"), tmAlterarExcluirCancelar);
        // With this kind of message mrYes stands for the change and mrNo for the deletion; another
        // answer leaves the item as it is.
        if (r == mrYes) {
            EditProduto->setText(QString::number(item.produto));
            EditProdutoDes->setText(item.descricao);
            EditQtde->setText(item.quantidade.paraTexto(0));
            // The item holds the line total, so the unit price is worked back from it: 50.00 for 4
            // units shows 12.50.
            EditValorUnit->setText((item.valor / item.quantidade).paraTexto(2));
        } else if (r == mrNo) {
            RemoverItemManifesto(m_nota, item.produto, item.embalagem);
            mostrar();
        }
    });
    m_nota.empresa = EmpresaAtual;
    mostrar();
}

void TFormNFMF::Novo()
{
    if (!exigirDireito(TDireito::Incluir)) return;
    m_nota = NovaNotaManifesto(EmpresaAtual, FuncionarioUsuarioLogado());
    // Set before AplicarTipoVenda, which passes the sale type on to m_nota only while inserting.
    m_inserindo = true;
    RadioEstadual->setChecked(true);
    AplicarTipoVenda(false);
    EditNumero->setFocus();
}

// After a request for another sale type, the radio buttons are set from what m_nota holds and not
// from the click. If the type was not taken, the buttons return to the one in force.
void TFormNFMF::AplicarTipoVenda(bool interestadual)
{
    if (m_inserindo) DefinirTipoVendaManifesto(m_nota, interestadual);
    (m_nota.interestadual ? RadioInterestadual : RadioEstadual)->setChecked(true);
    mostrar();
}

// Copies the typed header into m_nota. AdicionarItem and Gravar call it before they redraw,
// because mostrar writes m_nota's series back to its edit and would drop one typed but not yet
// read. A number that is not numeric becomes 0, and a bad date becomes an invalid one.
void TFormNFMF::lerCabecalho()
{
    m_nota.numero = EditNumero->text().trimmed().toInt();
    m_nota.serie = EditSerie->text().trimmed();
    m_nota.emissao = dataManifesto(EditEmissao->text());
    m_nota.saida = dataManifesto(EditSaida->text());
}

// The item edits are cleared just when the item was accepted. A refusal leaves what was typed,
// shows the message and returns false.
bool TFormNFMF::AdicionarItem()
{
    if (!exigirDireito(TDireito::Incluir)) return false;
    if (!m_inserindo) return false;
    lerCabecalho();
    const int produto = EditProduto->text().trimmed().toInt();
    // the packaging the list chose, else the product's main one
    int embalagem = EditEmbalagem->text().toInt();
    // The query puts a 'P' row ahead of rows of other types and then takes the lowest code: with
    // codes 3 and 7 of another type and 9 of type 'P' it gives 9, and without the 'P' row it gives
    // 3.
    if (embalagem <= 0 && produto > 0)
        embalagem = ValorInteiro(SelecionarValor(
            QStringLiteral("select uvecod from uve where uveprocod = :0 order by (uvetipo = 'P') desc, uvecod limit 1"), produto));
    try {
        AdicionarItemManifesto(m_nota, produto, embalagem, EditQtde->text(), EditValorUnit->text());
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        // The edit to focus is picked by words in the message, tested in this order: "Produto",
        // then "Quantidade", else the unit price. Rewording those messages in ManifestoNF changes
        // where the focus goes.
        const QString &m = e.mensagem();
        (m.contains(QStringLiteral("Produto")) ? EditProduto : m.contains(QStringLiteral("Quantidade")) ? EditQtde : EditValorUnit)->setFocus();
        return false;
    }
    for (QLineEdit *e : {EditProduto, EditProdutoDes, EditEmbalagem, EditQtde, EditValorUnit}) e->clear();
    // Forgotten so that the same code typed for the next item is looked up again.
    m_produtoLembrado.clear();
    EditProduto->setFocus();
    mostrar();
    return true;
}

void TFormNFMF::ListarProdutos()
{
    if (!m_inserindo) return;
    if (PesquisarCodigo(nullptr, {EditProduto}, {EditProdutoDes, EditEmbalagem}, SqlListaProdutosManifesto(), false, true, true)) {
        // The remembered code is dropped first; otherwise SairProduto could take the chosen
        // product for one already handled and return without looking for an existing item.
        m_produtoLembrado.clear();
        SairProduto();
    }
}

void TFormNFMF::SairProduto()
{
    if (!m_inserindo) return;
    const QString texto = EditProduto->text().trimmed();
    // Enter and the loss of focus both end the editing, so this can run twice for one code. The
    // second run stops here and does not repeat the question about an existing item. An edit made
    // by hand clears the description, so a retyped code goes through.
    if (texto == m_produtoLembrado && !EditProdutoDes->text().isEmpty()) return;
    m_produtoLembrado = texto;
    if (texto.isEmpty()) {
        EditProdutoDes->clear();
        EditEmbalagem->clear();
        return;
    }
    // a reference typed for the product
    const int produto = ProdutoDoTextoManifesto(texto);
    // Text that matches no product opens the list, which calls back here once a product is chosen.
    // If the list is cancelled the description stays empty, so leaving the edit again opens it
    // again.
    if (produto <= 0) {
        EditProdutoDes->clear();
        ListarProdutos();
        return;
    }
    // The typed reference is replaced by the product's number and that number is remembered: a
    // reference that resolves to product 120 leaves "120" in both places, and the next exit finds
    // nothing new.
    EditProduto->setText(QString::number(produto));
    m_produtoLembrado = EditProduto->text();
    int embalagem = EditEmbalagem->text().toInt();
    if (embalagem <= 0) {
        // the product's main packaging until the list chooses another
        embalagem = ValorInteiro(SelecionarValor(
            QStringLiteral("select uvecod from uve where uveprocod = :0 order by (uvetipo = 'P') desc, uvecod limit 1"), produto));
        if (embalagem > 0) EditEmbalagem->setText(QString::number(embalagem));
    }
    // The list may have filled the description already; it is looked up just when it is still
    // empty.
    if (EditProdutoDes->text().isEmpty()) EditProdutoDes->setText(DescricaoProdutoManifesto(produto, embalagem));
    for (const TItemNFManifesto &item : std::as_const(m_nota.itens)) {
        // Product and packaging together identify an item, so one product may appear once in each
        // of two packagings. When no packaging was found, the product alone decides.
        if (item.produto != produto || (embalagem > 0 && item.embalagem != embalagem)) continue;
        const QString escolha = PerguntarRegistroExistente();
        if (escolha == QLatin1String("mrAlterar")) {
            EditEmbalagem->setText(QString::number(item.embalagem));
            EditQtde->setText(item.quantidade.paraTexto(0));
            EditValorUnit->setText((item.valor / item.quantidade).paraTexto(2));
            EditQtde->setFocus();
            return;
        }
        if (escolha == QLatin1String("mrExcluir")) {
            RemoverItemManifesto(m_nota, item.produto, item.embalagem);
            mostrar();
        }
        // Reached after a deletion or a cancelled question. The method returns right after, since
        // the deletion changed the list this loop is walking.
        for (QLineEdit *e : {EditProduto, EditProdutoDes, EditEmbalagem, EditQtde, EditValorUnit}) e->clear();
        m_produtoLembrado.clear();
        EditProduto->setFocus();
        return;
    }
}

// Returning true consumes the space, so it opens the list and does not enter the product code.
bool TFormNFMF::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == EditProduto && evento->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(evento)->key() == Qt::Key_Space) {
        ListarProdutos();
        return true;
    }
    return TFormBase::eventFilter(objeto, evento);
}

// Reads the header, stores m_nota and leaves insertion mode. On a failure m_inserindo stays on, so
// the typing can be corrected and stored again.
bool TFormNFMF::Gravar()
{
    if (!exigirDireito(TDireito::Incluir)) return false;
    if (!m_inserindo) return false;
    lerCabecalho();
    const QString aviso = AvisoDatasManifesto(m_nota);
    // The date notice is a warning and does not stop the storing that follows.
    if (!aviso.isEmpty()) MostrarMensagem(aviso, tmAdvertencia);
    try {
        GravarManifesto(m_nota);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return false;
    }
    m_inserindo = false;
    mostrar();
    return true;
}

bool TFormNFMF::Excluir(bool perguntar)
{
    if (!exigirDireito(TDireito::Excluir)) return false;
    // Needs a stored invoice on show: one still in typing, or an empty window with code 0, has
    // nothing to delete.
    if (m_inserindo || m_nota.codigo <= 0) return false;
    if (perguntar && MostrarMensagem(QStringLiteral("Tem certeza que deseja excluir esta nota fiscal?"), tmExclusao) != mrYes) return false;
    try {
        ExcluirManifesto(m_nota.empresa, m_nota.numero, m_nota.serie, m_nota.parceiro());
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return false;
    }
    // The deleted invoice must leave the window, so m_nota becomes empty again with just the
    // company set, and mostrar clears the header.
    m_nota = TNFManifesto{};
    m_nota.empresa = EmpresaAtual;
    mostrar();
    return true;
}

void TFormNFMF::Buscar()
{
    // the search dialog over the company's manifest invoices; the chosen row's number, series
    // and party reopen the invoice
    QLineEdit numero(this), serie(this), empresa(this), parceiro(this);
    // Hidden edits that receive the chosen row's columns, in the order the search returns them.
    // They live on the stack and are destroyed, and so detached from the window, when the method
    // ends.
    for (QLineEdit *e : {&numero, &serie, &empresa, &parceiro}) e->hide();
    if (!PesquisarCodigo(nullptr, {&numero, &serie, &empresa, &parceiro}, {}, SqlBuscaManifestos(), false, true, true, {EmpresaAtual})) return;
    if (numero.text().toInt() > 0) Carregar(numero.text().toInt(), serie.text().trimmed(), parceiro.text().toInt());
}

void TFormNFMF::Carregar(int numero, const QString &serie, int parceiro)
{
    m_nota = LerManifesto(EmpresaAtual, numero, serie, parceiro);
    // Cleared before mostrar, so the stored invoice is shown with read-only header edits.
    m_inserindo = false;
    (m_nota.interestadual ? RadioInterestadual : RadioEstadual)->setChecked(true);
    mostrar();
}

// Called at the end of mostrar, so the controls follow m_inserindo and m_nota.codigo after each
// redraw. Item edits are disabled outside insertion, while header edits turn read-only and their
// text can still be selected and copied.
void TFormNFMF::habilitarItens()
{
    for (QLineEdit *e : {EditProduto, EditQtde, EditValorUnit}) e->setEnabled(m_inserindo);
    for (QLineEdit *e : {EditNumero, EditSerie, EditEmissao, EditSaida}) e->setReadOnly(!m_inserindo);
    TBGravar->setEnabled(m_inserindo);
    TBExcluir->setEnabled(!m_inserindo && m_nota.codigo > 0);
}

void TFormNFMF::mostrar()
{
    if (m_inserindo || m_nota.codigo > 0) {
        // While the number is still 0 the edit keeps its own text, and so do the two date edits
        // below while their dates are invalid. A redraw after adding an item therefore does not
        // wipe text that could not be read.
        EditNumero->setText(m_nota.numero > 0 ? QString::number(m_nota.numero) : EditNumero->text());
        EditSerie->setText(m_nota.serie);
        if (m_nota.emissao.isValid()) EditEmissao->setText(textoDataManifesto(m_nota.emissao));
        if (m_nota.saida.isValid()) EditSaida->setText(textoDataManifesto(m_nota.saida));
        EditLancamento->setText(m_nota.lancamento.toString(QStringLiteral("dd/MM/yyyy")));
        EditHoraLancamento->setText(m_nota.lancamento.toString(QStringLiteral("hh:mm:ss")));
        EditCliente->setText(QString::number(m_nota.parceiro()));
        EditClienteDes->setText(ValorTexto(SelecionarValor(QStringLiteral("select pardes from par where parcod = :0"), m_nota.parceiro())));
        EditCFOP->setText(m_nota.cfop());
    } else {
        for (QLineEdit *e : {EditNumero, EditSerie, EditEmissao, EditSaida, EditLancamento, EditHoraLancamento, EditCliente, EditClienteDes, EditCFOP})
            e->clear();
    }
    // Totals are worked out again before they are shown, so an added or removed item is already
    // counted in the labels.
    if (!m_nota.itens.isEmpty()) {
        try {
            RecalcularManifesto(m_nota);
        } catch (const Excecao &) {
            // a product without a tax group shows no tax until the save names it
        }
    }
    // Rows are set to the item count, so row i is m_nota.itens[i]; the double click handler relies
    // on that. setItem takes ownership of the new cell and deletes the one it replaces.
    GridItens->setRowCount(int(m_nota.itens.size()));
    for (int i = 0; i < m_nota.itens.size(); ++i) {
        const TItemNFManifesto &it = m_nota.itens[i];
        GridItens->setItem(i, 0, new QTableWidgetItem(QString::number(it.produto)));
        GridItens->setItem(i, 1, new QTableWidgetItem(it.descricao));
        GridItens->setItem(i, 2, new QTableWidgetItem(it.quantidade.paraTextoBR(0)));
        GridItens->setItem(i, 3, new QTableWidgetItem(it.valor.paraTextoBR(2)));
    }
    LabelBase->setText(m_nota.baseIcms.paraTextoBR(2));
    LabelIcms->setText(m_nota.icms.paraTextoBR(2));
    LabelFrete->setText(m_nota.frete.paraTextoBR(2));
    LabelSeguro->setText(m_nota.seguro.paraTextoBR(2));
    LabelOutrasDespesas->setText(m_nota.outrasDespesas.paraTextoBR(2));
    LabelIpi->setText(m_nota.ipi.paraTextoBR(2));
    LabelBaseSt->setText(m_nota.baseSt.paraTextoBR(2));
    LabelSt->setText(m_nota.st.paraTextoBR(2));
    LabelProdutos->setText(m_nota.produtos.paraTextoBR(2));
    LabelDesconto->setText(m_nota.desconto.paraTextoBR(2));
    LabelTotal->setText(m_nota.total.paraTextoBR(2));
    habilitarItens();
}

void TFormNFMF::FormClose(QObject *sender, TAcaoFechar &acao)
{
    // a note being typed was saved, given up or kept by the window's leaving question
    TFormBase::FormClose(sender, acao);
}
