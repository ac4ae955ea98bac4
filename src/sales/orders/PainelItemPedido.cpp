/*
 * Drives the typing of one order line, from the product code to the stored row. A code typed,
 * searched or picked from the grid ends in ProdutoEscolhido, which loads m_produto, m_faixas and
 * m_valores; TratarItemExistente then settles whether m_sequencia points at a stored line or is 0
 * for a new one. While the user types, the sale value, percentage and quantity handlers keep the
 * edits and m_valores in step. IncluirItem validates and writes what the edits hold, and
 * GroupBox1Exit resets all of this state before the next item.
 */
#include "sales/orders/PainelItemPedido.h"

#include "framework/crud/PerguntaRegistroExistente.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/input/TratamentoTeclas.h"
#include "sales/orders/FormPVBuscaPro.h"

#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace {

QString Dois(const Decimal &d) { return d.paraTextoBR(2, false); }

} // namespace

TPainelItemPedido::TPainelItemPedido(std::function<TContextoItemPedido()> contexto, std::function<void()> aposGravar, QWidget *pai)
    : QWidget(pai), m_contexto(std::move(contexto)), m_aposGravar(std::move(aposGravar))
{
    setObjectName(QStringLiteral("GroupBox1"));
    auto *g = new QGridLayout(this);
    g->setContentsMargins(0, 0, 0, 0);
    g->setHorizontalSpacing(4);
    g->setVerticalSpacing(2);
    auto edit = [this](const char *nome, bool leitura, int largura) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(nome));
        e->setReadOnly(leitura);
        if (largura > 0) e->setMaximumWidth(largura);
        return e;
    };
    int coluna = 0;
    // Each logical row takes two grid rows, the label at linha * 2 and the widget right below it.
    // The column advances by the span: EditProDes starts at column 3 and spans 4, so EditEmbDes
    // lands in column 7.
    auto poe = [&](int linha, const QString &rotulo, QWidget *w, int span = 1) {
        g->addWidget(new QLabel(rotulo, this), linha * 2, coluna, 1, span);
        g->addWidget(w, linha * 2 + 1, coluna, 1, span);
        coluna += span;
    };
    bbPro = new QToolButton(this);
    bbPro->setObjectName(QStringLiteral("bbPro"));
    bbPro->setText(QStringLiteral("Pro."));
    bbPro->setToolTip(QStringLiteral("Listagem de Produtos"));
    bbseta = new QToolButton(this);
    bbseta->setObjectName(QStringLiteral("bbseta"));
    bbseta->setArrowType(Qt::DownArrow);
    EditProCod = edit("EditProCod", false, 90);
    EditProDes = edit("EditProDes", true, 0);
    EditEmbDes = edit("EditEmbDes", true, 90);
    EditUn = edit("EditUn", true, 40);
    EditInfoAdicional = edit("EditInfoAdicional", false, 0);
    EditEstoqueGerencial = edit("EditEstoqueGerencial", true, 80);
    EditEstoqueContabil = edit("EditEstoqueContabil", true, 80);
    poe(0, QString(), bbPro);
    poe(0, QString(), bbseta);
    poe(0, QStringLiteral("Produto"), EditProCod);
    poe(0, QString(), EditProDes, 4);
    poe(0, QStringLiteral("Embalagem"), EditEmbDes);
    poe(0, QStringLiteral("Un"), EditUn);
    poe(0, QStringLiteral("Estoque Loja 1"), EditEstoqueGerencial);
    poe(0, QStringLiteral("Estoque Loja 2"), EditEstoqueContabil);
    poe(0, QStringLiteral("Informações Adicionais"), EditInfoAdicional, 3);
    // poe holds coluna by reference, so without this reset the second row would start to the right
    // of the last widget of the first.
    coluna = 0;
    EditVlProduto = edit("EditVlProduto", true, 80);
    EditPromocao = edit("EditPromocao", true, 60);
    EditDescQtdeCod = edit("EditDescQtdeCod", true, 60);
    EditPercDesc = edit("EditPercDesc", true, 60);
    EditPercAum = edit("EditPercAum", true, 60);
    EditVlUnit = edit("EditVlUnit", true, 80);
    Edit1 = edit("Edit1", false, 80);
    EditVlVenda = edit("EditVlVenda", false, 80);
    EditQtde = edit("EditQtde", false, 70);
    EditPercDescAplicado = edit("EditPercDescAplicado", false, 60);
    EditPviVlST = edit("EditPviVlST", true, 80);
    EditPviVlIPI = edit("EditPviVlIPI", true, 80);
    EditPviVlFinalUnit = edit("EditPviVlFinalUnit", true, 90);
    EditPviVlFinal = edit("EditPviVlFinal", true, 90);
    // The order of this table is the order on screen, left to right; the two buttons placed after
    // the loop follow its last column.
    const struct {
        const char *rotulo;
        QLineEdit *e;
    } segunda[] = {{"Vl.Produto", EditVlProduto}, {"Promoção", EditPromocao}, {"Desc/Qtde", EditDescQtdeCod}, {"%Desc", EditPercDesc},
                   {"%Aum", EditPercAum}, {"Vl.Unit", EditVlUnit}, {"Ped.Cliente", Edit1}, {"Vl.Venda", EditVlVenda},
                   {"Quantidade", EditQtde}, {"%Desc.Apl", EditPercDescAplicado}, {"Vl. ST", EditPviVlST}, {"Vl IPI", EditPviVlIPI},
                   {"Vl. Final Unit.", EditPviVlFinalUnit}, {"Vl.Final", EditPviVlFinal}};
    for (const auto &s : segunda) poe(1, QString::fromUtf8(s.rotulo), s.e);
    bbOrigemPreco = new QToolButton(this);
    bbOrigemPreco->setObjectName(QStringLiteral("bbOrigemPreco"));
    bbOrigemPreco->setText(QStringLiteral("?"));
    bbOrigemPreco->setToolTip(QStringLiteral("Origem do Preço"));
    bbDescQtde = new QToolButton(this);
    bbDescQtde->setObjectName(QStringLiteral("bbDescQtde"));
    bbDescQtde->setText(QStringLiteral("..."));
    bbDescQtde->setToolTip(QStringLiteral("Descontos por Quantidade"));
    bbDescQtde->setEnabled(false);
    poe(1, QString(), bbOrigemPreco);
    poe(1, QString(), bbDescQtde);
    connect(bbOrigemPreco, &QToolButton::clicked, this, &TPainelItemPedido::bbOrigemPrecoClick);
    connect(bbDescQtde, &QToolButton::clicked, this, &TPainelItemPedido::bbDescQtdeClick);
    // Chains the edits the user types in, so that Tab goes from one to the next without stopping
    // at the read-only ones between them.
    setTabOrder(EditProCod, EditInfoAdicional);
    setTabOrder(EditInfoAdicional, Edit1);
    setTabOrder(Edit1, EditVlVenda);
    setTabOrder(EditVlVenda, EditQtde);
    setTabOrder(EditQtde, EditPercDescAplicado);

    connect(bbseta, &QToolButton::clicked, this, &TPainelItemPedido::bbsetaClick);
    connect(bbPro, &QToolButton::clicked, this, [this] { BuscarProduto(QStringLiteral("procod"), QString()); });
    connect(EditProCod, &QLineEdit::editingFinished, this, [this] { EditProCodExit(); });
    connect(EditVlVenda, &QLineEdit::editingFinished, this, &TPainelItemPedido::EditVlVendaExit);
    // textEdited fires only for typing, not for setText. The percentage and quantity handlers can
    // therefore rewrite each other's edits without setting off a loop.
    connect(EditPercDescAplicado, &QLineEdit::textEdited, this, &TPainelItemPedido::EditPercDescAplicadoKeyUp);
    connect(EditQtde, &QLineEdit::textEdited, this, &TPainelItemPedido::EditQtdeKeyUp);
    EditVlVenda->installEventFilter(this);
    EditProCod->installEventFilter(this);
    EditPercDescAplicado->installEventFilter(this);
    // Enter in the applied discount inserts the item, in a window that moves on with Enter
    DeclararEnterProprio(EditPercDescAplicado);
}

// Returning true swallows the key before the edit sees it. The focus events are only observed and
// continue to the edit as usual.
bool TPainelItemPedido::eventFilter(QObject *alvo, QEvent *evento)
{
    if (evento->type() == QEvent::FocusIn) {
        // The text found on entry is the reference m_politica has when EditVlVendaExit and
        // EditPercDescAplicadoKeyUp later ask it whether the value changed.
        if (alvo == EditVlVenda) m_politica.AoEntrarValor(EditVlVenda->text());
        if (alvo == EditPercDescAplicado) m_politica.AoEntrarPercentual(EditPercDescAplicado->text());
    }
    // Besides digits the comma also passes, and so do editing keys such as Backspace, whose text
    // is not printable. With the caption on "Ref." or "C.B." only the space is intercepted.
    if (evento->type() == QEvent::KeyPress && alvo == EditProCod) {
        const QString texto = static_cast<QKeyEvent *>(evento)->text();
        // a space opens the product search of the current kind
        if (texto == QStringLiteral(" ")) {
            // What was typed before the space becomes the search filter, and the space itself
            // never reaches the edit.
            const BuscaProdutoPedido tipo = ModoBuscaProduto(bbPro->text());
            BuscarProduto(tipo == BuscaProdutoPedido::Referencia      ? QStringLiteral("proref")
                          : tipo == BuscaProdutoPedido::CodigoBarras ? QStringLiteral("uvecodbar")
                                                                     : QStringLiteral("procod"),
                          EditProCod->text().trimmed());
            return true;
        }
        // a product code takes digits only
        if (bbPro->text() == QLatin1String("Pro.") && texto.size() == 1 && texto.at(0).isPrint() && !texto.at(0).isDigit() && texto != QStringLiteral(","))
            return true;
    }
    // Enter is consumed whether or not the line was written, so the window does not also move the
    // focus away from the edit IncluirItem chose.
    if (evento->type() == QEvent::KeyPress && alvo == EditPercDescAplicado) {
        if (EhTeclaEnter(static_cast<QKeyEvent *>(evento))) {
            IncluirItem();
            return true;
        }
    }
    return QWidget::eventFilter(alvo, evento);
}

void TPainelItemPedido::bbsetaClick()
{
    bbPro->setText(ProximaLegendaBuscaProduto(bbPro->text()));
}

bool TPainelItemPedido::EditProCodExit()
{
    // The search dialog takes the focus from the code edit, which fires editingFinished again;
    // without this test a second lookup would start underneath the open dialog.
    if (m_buscando) return false;
    if (EditProCod->text().trimmed().isEmpty()) {
        EditProDes->clear();
        EditEmbDes->clear();
        return false;
    }
    // the order's header must be complete before a product is located
    if (m_validarCabecalho && !m_validarCabecalho()) {
        // With the code emptied, the next exit stops at the empty test above, so the user can go
        // to the header without being refused again.
        EditProCod->clear();
        return false;
    }
    try {
        m_ctx = m_contexto();
        if (m_ctx.pedido <= 0) return false;
        const BuscaProdutoPedido tipo = ModoBuscaProduto(bbPro->text());
        const QString digitado = EditProCod->text().trimmed();
        const ProdutoLocalizado achado = LocalizarProdutoPedido(m_ctx, tipo, digitado);
        if (achado.produto <= 0) {
            // nothing found: the whole list opens for the user to choose
            EditProCod->clear();
            TDMPVBuscaPro::Instancia().aberta = false;
            return BuscarProduto(QStringLiteral("procod"), QString());
        }
        // A product without a definite packaging: the search opens filtered by what was typed, in
        // the field of the current caption. The && runs TratarItemExistente only when a packaging
        // was chosen and loaded.
        if (achado.embalagem <= 0) {
            m_sequencia = 0;
            return BuscarProduto(tipo == BuscaProdutoPedido::Referencia      ? QStringLiteral("proref")
                                 : tipo == BuscaProdutoPedido::CodigoBarras ? QStringLiteral("uvecodbar")
                                                                            : QStringLiteral("procod"),
                                 digitado)
                   && TratarItemExistente();
        }
        // A typed code drops any line picked earlier from the grid, so the item is matched by what
        // it is and not by that old sequence.
        m_sequencia = 0;
        return ProdutoEscolhido(achado.produto, achado.embalagem) && TratarItemExistente();
    } catch (const ErroItemPedido &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        EditProCod->clear();
        // The product loaded before must not stay current behind an emptied code edit, or
        // IncluirItem could still write it.
        m_produto = TProdutoPedido{};
        return false;
    }
}

bool TPainelItemPedido::BuscarProduto(const QString &campo, const QString &texto)
{
    m_ctx = m_contexto();
    if (m_ctx.pedido <= 0) return false;
    TFormPVBuscaPro busca(window());
    busca.Pedido = m_ctx;
    busca.CampoFiltro = campo;
    busca.ValorFiltro = texto;
    // exec blocks in its own event loop, so the flag covers exactly the time the dialog is open,
    // when EditProCodExit has to do nothing.
    m_buscando = true;
    busca.exec();
    m_buscando = false;
    // a filtered search is not kept for the next opening
    if (!texto.isEmpty()) TDMPVBuscaPro::Instancia().aberta = false;
    if (!busca.Selecionado) {
        EditProCod->clear();
        EditProCod->setFocus();
        return false;
    }
    return ProdutoEscolhido(busca.Escolhido.procod, busca.Escolhido.uvecod);
}

// Loads and checks the product before touching the edits, so a refused one never shows its prices.
// The order matters: the tiers and the starting values must be in place before
// AplicarDescontoQuantidade, and its result before MostrarVenda. Any ErroItemPedido on the way
// ends with no current product.
bool TPainelItemPedido::ProdutoEscolhido(int produto, int embalagem)
{
    try {
        m_produto = CarregarProdutoPedido(m_ctx, produto, embalagem);
        VerificarProdutoPedido(m_produto);
        EditProCod->setText(QString::number(produto));
        EditProDes->setText(m_produto.descricao);
        EditEmbDes->setText(m_produto.embalagemDescricao);
        EditUn->setText(m_produto.unidade);
        EditEstoqueGerencial->setText(m_produto.disponivel.paraTextoBR(3, false));
        EditEstoqueContabil->setText(m_produto.estoqueLoja2.paraTextoBR(3, false));
        EditVlProduto->setText(Dois(m_produto.preco));
        EditPercDesc->setText(Dois(m_produto.percDesc));
        EditPercAum->setText(Dois(m_produto.percAum));
        EditPromocao->setText(m_produto.promocao > 0 ? QString::number(m_produto.promocao) : QString());
        // A quantity already typed is kept; an empty one becomes 1 so that the tiers and the
        // totals have something to work on.
        if (EditQtde->text().trimmed().isEmpty()) EditQtde->setText(QStringLiteral("1"));
        m_faixas = FaixasDescontoQuantidade(m_ctx, produto, embalagem);
        bbDescQtde->setEnabled(!m_faixas.empty());
        // Starts from the product's own sale value with no tier applied; the next call may replace
        // value, percentage and tier according to the quantity.
        m_valores = ValoresVendaItem{m_produto.venda, PercentualAplicado(m_produto.preco, m_produto.venda), 0, false};
        AplicarDescontoQuantidade(m_faixas, LerNumeroDigitado(EditQtde->text()), m_produto.preco, m_valores);
        MostrarVenda(m_valores.venda, m_valores.percAplicado);
        EditInfoAdicional->setFocus();
        return true;
    } catch (const ErroItemPedido &e) {
        // The message kind depends on the exact text of the error, so rewording it where it is
        // raised would turn this information into a warning.
        MostrarMensagem(e.mensagem(), e.mensagem() == QLatin1String("Produto sem valor de venda.") ? tmInformacao : tmAdvertencia);
        EditProCod->clear();
        m_produto = TProdutoPedido{};
        return false;
    }
}

// The tier comes from m_valores and not from the arguments, so m_valores must be set before the
// call. Tier 0 shows as blank, which IncluirItem reads back as 0.
void TPainelItemPedido::MostrarVenda(const Decimal &venda, const Decimal &percentual)
{
    EditVlVenda->setText(Dois(venda));
    EditPercDescAplicado->setText(Dois(percentual));
    EditDescQtdeCod->setText(m_valores.faixa > 0 ? QString::number(m_valores.faixa) : QString());
    AtualizarValoresItem();
}

void TPainelItemPedido::AtualizarValoresItem()
{
    if (!m_produto.encontrado) return;
    const Decimal venda = LerNumeroDigitado(EditVlVenda->text());
    const Decimal qtde = LerNumeroDigitado(EditQtde->text());
    // ST starts at zero and is asked for only when there is a quantity and an order. For 3 units
    // at 10,55 it is calculated on a line value of 31.65.
    TPoliticaPVI p{venda, m_produto.preco, m_produto.divisor, qtde, Decimal(), ValorIPIItem(qtde, venda, m_produto.indiceIPI)};
    // the ST the line will store: the server's, on the line's value and quantity
    if (qtde > Decimal(0) && m_ctx.pedido > 0) p.st = STItemPedido(m_ctx, m_produto.produto, (qtde * venda).arredondado(2), qtde);
    EditVlUnit->setText(Dois(p.ValorUnitario()));
    EditPviVlST->setText(p.ValorST().paraTextoBR(2));
    EditPviVlIPI->setText(p.ValorIPI().paraTextoBR(2));
    EditPviVlFinal->setText(p.ValorFinalItem().paraTextoBR(4));
    EditPviVlFinalUnit->setText(p.ValorFinalUnitario().paraTextoBR(4));
}

void TPainelItemPedido::EditVlVendaExit()
{
    // Stops an untouched value from overwriting the typed percentage with a rounded one: 1.20 less
    // 3% is 1.164, shown as 1,16, and going back from 1,16 would give 3,33.
    if (!m_politica.ValorAlterado(m_produto.preco, EditVlVenda->text())) return;
    const Decimal venda = LerNumeroDigitado(EditVlVenda->text());
    EditPercDescAplicado->setText(Dois(PercentualAplicado(m_produto.preco, venda)));
    AtualizarValoresItem();
}

// The reverse of EditVlVendaExit, but run at each keystroke: the sale value and the totals follow
// the percentage while it is being typed.
void TPainelItemPedido::EditPercDescAplicadoKeyUp()
{
    if (!m_politica.PercentualAlterado(m_produto.preco, EditPercDescAplicado->text())) return;
    EditVlVenda->setText(Dois(VendaComDesconto(m_produto.preco, LerNumeroDigitado(EditPercDescAplicado->text()))));
    AtualizarValoresItem();
}

void TPainelItemPedido::EditQtdeKeyUp()
{
    // A trailing comma, as in "2,", is a number still being typed: the tiers wait for the next
    // digit and only the totals are refreshed.
    if (!EditQtde->text().endsWith(QLatin1Char(','))) {
        // The user may have typed a price or percentage since m_valores was last set, so the edits
        // are read back before the tiers work on it.
        m_valores.venda = LerNumeroDigitado(EditVlVenda->text());
        m_valores.percAplicado = LerNumeroDigitado(EditPercDescAplicado->text());
        const bool antes = m_valores.faixaAplicada;
        AplicarDescontoQuantidade(m_faixas, LerNumeroDigitado(EditQtde->text()), m_produto.preco, m_valores);
        // The edits are also rewritten when a tier has just ceased to apply, otherwise its price
        // and code would stay on screen. With no tier before or after, the typed price is left
        // alone.
        if (antes || m_valores.faixaAplicada) {
            MostrarVenda(m_valores.venda, m_valores.percAplicado);
            return;
        }
    }
    AtualizarValoresItem();
}

// Gathers the line from the edits, not from m_valores, so what is written is what the user sees. A
// refusal leaves the panel filled for correction; only a successful write empties it.
bool TPainelItemPedido::IncluirItem()
{
    if (!m_produto.encontrado) return false;
    TItemDigitado item;
    item.produto = m_produto.produto;
    item.embalagem = m_produto.embalagem;
    item.quantidadeTexto = EditQtde->text();
    item.tabela = m_produto.preco;
    item.venda = LerNumeroDigitado(EditVlVenda->text());
    item.percAplicado = LerNumeroDigitado(EditPercDescAplicado->text());
    item.faixa = EditDescQtdeCod->text().toInt();
    item.infAdicional = EditInfoAdicional->text();
    item.pedidoCliente = Edit1->text();
    item.sequencia = m_sequencia;
    try {
        const TConfItemPedido conf = LerConfItemPedido(m_ctx.empresa);
        // The header may have changed since the product was loaded, so validation and writing work
        // on a fresh context.
        m_ctx = m_contexto();
        // Refuses by raising ErroItemPedido and may ask the user through the lambda. Its result
        // says whether the discount needs authorization, which GravarItemPedido receives and the
        // message below reports.
        const bool solicitar = ValidarItemPedido(m_ctx, conf, item, m_produto, m_faixas,
                                                 [](const QString &pergunta) { return MostrarMensagem(pergunta, tmConfirmacao) == mrYes; });
        GravarItemPedido(m_ctx, conf, item, m_produto, solicitar);
        if (solicitar)
            MostrarMensagem(QStringLiteral("Foi envidada uma solicitação para autorização de desconto.\r\nAguarde aprovação."), tmInformacao);
    } catch (const ErroItemPedido &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        // The error names the edit at fault; a name campo does not know gives nullptr and the
        // focus stays where it is.
        if (QLineEdit *e2 = campo(e.campo())) e2->setFocus();
        return false;
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return false;
    }
    // Emptied before the callback, so the window refreshes with no product or sequence of the
    // written line left in the panel.
    GroupBox1Exit();
    if (m_aposGravar) m_aposGravar();
    EditProCod->setFocus();
    return true;
}

QLineEdit *TPainelItemPedido::campo(const QString &nome) const
{
    if (nome == QLatin1String("quantidade")) return EditQtde;
    if (nome == QLatin1String("desconto")) return EditPercDescAplicado;
    if (nome == QLatin1String("venda")) return EditVlVenda;
    if (nome == QLatin1String("produto")) return EditProCod;
    return nullptr;
}

bool TPainelItemPedido::EscolherLinhaGrade(int sequencia)
{
    m_ctx = m_contexto();
    const int pedido = m_ctx.pedido, empresa = m_ctx.empresa;
    if (pedido <= 0 || sequencia <= 0) return false;
    const QVariantList l = SelecionarValor(QStringLiteral("select pviprocod, pviuvecod from pvi where pvipvcod = :0 and pvipvempparcod = :1 and pviseq = :2"),
                                           {pedido, empresa, sequencia})
                               .toList();
    if (l.isEmpty()) return false;
    // Must come before the assignment below, because emptying the panel sets m_sequencia back to
    // 0. A line no longer in pvi has already returned, leaving the panel as it was.
    GroupBox1Exit();
    m_sequencia = sequencia;
    return ProdutoEscolhido(ValorInteiro(l.value(0)), ValorInteiro(l.value(1))) && TratarItemExistente();
}

bool TPainelItemPedido::TratarItemExistente()
{
    if (!m_produto.encontrado) return false;
    // The sequence picked from the grid goes along, so that a product repeated in the order can
    // resolve to the line the user chose.
    const int seq = SequenciaItemExistente(m_ctx, LerConfItemPedido(m_ctx.empresa), m_produto.produto, m_produto.embalagem, m_sequencia);
    if (seq <= 0) {
        m_sequencia = 0;   // a new line
        return true;
    }
    const QString escolha = PerguntarRegistroExistente();
    if (escolha == QLatin1String("mrAlterar")) {
        auto q = AbrirConsulta(QStringLiteral("select pvivltab, pvivlven, pviqtde, coalesce(pvipedcli, 0) as pedcli, coalesce(pvidescqtdecod, 0) as faixa, "
                                              "coalesce(pvipromcod, 0) as promocao, coalesce(pviinfadprod, '') as inf "
                                              "from pvi where pvipvcod = :0 and pvipvempparcod = :1 and pviseq = :2"),
                               {m_ctx.pedido, m_ctx.empresa, seq});
        // From here on IncluirItem passes this sequence, so Enter rewrites the stored line instead
        // of adding another.
        m_sequencia = seq;
        const Decimal venda = q->decimal(QStringLiteral("pvivlven"));
        const int faixa = q->inteiro(QStringLiteral("faixa"));
        // The percentage is worked out again from the stored sale value over the price just
        // loaded. Marking a stored tier as applied lets EditQtdeKeyUp notice when a new quantity
        // loses it.
        m_valores = ValoresVendaItem{venda, PercentualAplicado(m_produto.preco, venda), faixa, faixa > 0};
        // Fractional products show three decimals, others none: 1.5 appears as 1,500 and 12 as 12.
        EditQtde->setText(q->decimal(QStringLiteral("pviqtde")).paraTextoBR(m_produto.fracionada ? 3 : 0, false));
        Edit1->setText(q->inteiro(QStringLiteral("pedcli")) > 0 ? QString::number(q->inteiro(QStringLiteral("pedcli"))) : QString());
        EditInfoAdicional->setText(q->texto(QStringLiteral("inf")));
        const int promocao = q->inteiro(QStringLiteral("promocao"));
        EditPromocao->setText(promocao > 0 ? QString::number(promocao) : QString());
        MostrarVenda(venda, m_valores.percAplicado);
        EditVlVenda->setFocus();
        EditVlVenda->selectAll();
        return true;
    }
    if (escolha == QLatin1String("mrExcluir")) {
        try {
            ExcluirItemPedido(m_ctx, seq);
        } catch (const Excecao &e) {
            MostrarMensagem(e.mensagem(), tmAdvertencia);
        }
        // Reached after a failed removal too: the panel is emptied and the window told in both
        // cases.
        GroupBox1Exit();
        if (m_aposGravar) m_aposGravar();
        return false;
    }
    GroupBox1Exit();
    return false;
}

// Clearing by code fires no textEdited, so no handler recalculates halfway. The quantity ends up
// blank, which makes ProdutoEscolhido start the next item at 1, and resetting m_valores keeps the
// last item's tier from counting as applied to it.
void TPainelItemPedido::GroupBox1Exit()
{
    m_sequencia = 0;
    for (QLineEdit *e : findChildren<QLineEdit *>()) e->clear();
    m_produto = TProdutoPedido{};
    m_faixas.clear();
    bbDescQtde->setEnabled(false);
    m_valores = ValoresVendaItem{};
}

void TPainelItemPedido::bbOrigemPrecoClick()
{
    try {
        // Without a context callback the last context held is used. The button works with no
        // product loaded as well, and a failure is shown as a warning.
        MostrarMensagem(TextoOrigemPreco(m_contexto ? m_contexto() : m_ctx, m_produto), tmInformacao);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
}

void TPainelItemPedido::bbDescQtdeClick()
{
    if (!m_produto.encontrado) return;
    // Shows the tiers ProdutoEscolhido loaded, the same ones applied to the quantity, without
    // querying again.
    MostrarMensagem(TextoFaixasDescontoQtde(m_faixas), tmInformacao);
}
