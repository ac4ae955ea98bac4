#include "counter/varejo/FormPVvarejo.h"

#include "counter/varejo/ControlesPVVarejo.h"

#include "framework/core/Excecao.h"
#include "framework/crud/PerguntaRegistroExistente.h"
#include "framework/data/FormatoCampo.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/devices/ImpressoraFiscal.h"
#include "framework/forms/Mensagem.h"
#include "framework/input/RotinaTecla.h"
#include "framework/input/TratamentoTeclas.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/search/RotinasCadastroPesquisa.h"
#include "framework/session/RegistroUsuarioLogado.h"
#include "framework/session/Sessao.h"
#include "framework/text/TextoParaValor.h"
#include "counter/FormAddCesta.h"
#include "counter/ecf/PedidoECF.h"
#include "counter/EditorItemBalcao.h"
#include "counter/CodigoProdutoBalcao.h"
#include "sales/orders/RegrasPrecoPedido.h"
#include "sales/orders/VinculoLookupPedido.h"
#include "framework/business/DuvidaPreco.h"
#include "counter/varejo/CestaVarejo.h"
#include "counter/varejo/ConsultaPVVarejo.h"
#include <QApplication>
#include <QCloseEvent>
#include <QColor>
#include <QFont>
#include <QKeyEvent>
#include <QToolButton>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QSignalBlocker>
#include <algorithm>
#include <tuple>

// The item editor of the cash-and-carry window ("Dados do produto") and the items grid: the
// product code by its mode, the product's data and prices, the sale price and the discount
// following each other, the item written on Enter in the quantity, an item already in the
// order offered to alter or exclude. The rules live in PedidoVarejo.h and the counter's
// EditorItemBalcao.h; the fiscal-printer window overrides the editor's hooks.

void TFormPVvarejo::montarItens()
{
    auto *itens = new QWidget(PageControl1);
    auto *iv = new QVBoxLayout(itens);
    // the item editor's controls live in the group "Dados do produto": leaving it for a
    // control outside it empties the editor
    GroupBox3 = new QGroupBox(QStringLiteral("Dados do produto"), itens);
    GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
    auto *grupo = new QVBoxLayout(GroupBox3);
    auto *editor = new QHBoxLayout;
    EditCodPro = EditVarejo(itens, "EditCodPro");
    EditEmb = EditVarejo(itens, "EditEmb");
    EditCesta = EditVarejo(itens, "EditCesta");
    EditVunvend = EditVarejo(itens, "EditVunvend");
    EditQtde = EditVarejo(itens, "EditQtde");
    bbPro = new QToolButton(itens);
    bbPro->setObjectName(QStringLiteral("bbPro"));
    bbPro->setText(TextoModoCodigoProduto(LerModoCodigoProduto()));
    bbPro->setFocusPolicy(Qt::NoFocus);
    bbseta = new QToolButton(itens);
    bbseta->setObjectName(QStringLiteral("bbseta"));
    bbseta->setArrowType(Qt::DownArrow);
    bbseta->setFocusPolicy(Qt::NoFocus);
    connect(bbseta, &QToolButton::clicked, this, [this] { bbsetaClick(); });
    connect(bbPro, &QToolButton::clicked, this, [this] { bbProClick(); });
    // a blank opens the product list, Down arrow turns the code mode
    EditCodPro->installEventFilter(this);
    // the code typed is resolved by its mode before anything else reads it
    connect(EditCodPro, &QLineEdit::editingFinished, this, [this] {
        if (EditCodPro->isModified()) {
            // the code the edit held when entered, typed again: its description and packaging back
            QString codigo = EditCodPro->text().trimmed();
            while (codigo.size() > 1 && codigo.startsWith(QLatin1Char('0'))) codigo.remove(0, 1);
            if (!codigo.isEmpty() && codigo == m_codigoLembrado) {
                const QSignalBlocker b1(EditCodPro), b2(EditEmb);
                EditCodPro->setText(codigo);
                EditProDes->setText(m_descricaoLembrada);
                EditEmb->setText(m_embalagemLembrada);
            } else if (LocalizarProduto() && !VerificarItemExistente() && CodigoVarejo(EditEmb) > 0) {
                // a product found and not yet an item: its data, then the quantity (an item
                // already in the order was just answered for, and placed the focus itself)
                EditCodPro->setModified(false);
                mostrarDadosProduto();
                if (CodigoVarejo(EditEmb) > 0 && EditQtde->isEnabled()) EditQtde->setFocus();
            }
        }
        EditCodPro->setModified(false);
    });
    // a code typed anew empties what named the old one
    connect(EditCodPro, &QLineEdit::textEdited, this, [this] {
        EditProDes->clear();
        EditEmb->clear();
    });
    sbCesta = new QToolButton(itens);
    sbCesta->setObjectName(QStringLiteral("sbCesta"));
    sbCesta->setText(QStringLiteral("..."));
    sbCesta->setToolTip(QStringLiteral("Incluir Cesta"));
    for (auto [rotulo, e] : {std::pair{"Produto", EditCodPro}, {"Emb.", EditEmb}, {"Cesta", EditCesta}, {"Valor Venda", EditVunvend}, {"Quantidade", EditQtde}}) {
        auto *r = new QLabel(QString::fromUtf8(rotulo), itens);
        r->setObjectName(QStringLiteral("Label") + e->objectName());
        editor->addWidget(r);
        editor->addWidget(e);
        // the packaging is kept, not typed: the code names it, or its list chooses it
        if (e == EditEmb) r->hide(), e->hide();
        if (e == EditCodPro) {
            editor->addWidget(bbPro);
            editor->addWidget(bbseta);
        }
        if (e == EditCesta) {
            LabelCesta = r;
            editor->addWidget(sbCesta);
        }
    }
    // the basket entry only where the company sells baskets
    for (QWidget *w : {static_cast<QWidget *>(LabelCesta), static_cast<QWidget *>(EditCesta), static_cast<QWidget *>(sbCesta)})
        w->setVisible(Conf.cestaBasica);
    connect(sbCesta, &QToolButton::clicked, this, [this] { sbCestaClick(); });
    grupo->addLayout(editor);
    // what the product brings, the discount typed or following the price
    auto *dados = new QHBoxLayout;
    EditProDes = EditVarejo(itens, "EditProDes", true);
    EditValor = EditVarejo(itens, "EditValor", true);
    EditDesconto = EditVarejo(itens, "EditDesconto");
    EditVUn = EditVarejo(itens, "EditVUn", true);
    EditEstoque = EditVarejo(itens, "EditEstoque", true);
    EditDesc = EditVarejo(itens, "EditDesc", true);
    Editaum = EditVarejo(itens, "Editaum", true);
    EditPromocao = EditVarejo(itens, "EditPromocao", true);
    Edit_Vl_Unidade_div = EditVarejo(itens, "Edit_Vl_Unidade_div", true);
    for (auto [rotulo, e] : {std::pair{"Descrição", EditProDes}, {"Valor", EditValor}, {"Desconto (%)", EditDesconto}, {"Vl. Un.", EditVUn},
                             {"Vl. Unidade", Edit_Vl_Unidade_div}, {"Estoque", EditEstoque}, {"% desc.", EditDesc}, {"% aum.", Editaum},
                             {"Promoção", EditPromocao}}) {
        auto *r = new QLabel(QString::fromUtf8(rotulo), itens);
        r->setObjectName(QStringLiteral("Label") + e->objectName());
        dados->addWidget(r);
        dados->addWidget(e, e == EditProDes ? 4 : 1);
        // the book's increase and the promotion are kept, not shown (the fiscal printer shows them)
        if (e == Editaum || e == EditPromocao) r->hide(), e->hide();
    }
    bbJustificar = new QToolButton(itens);
    bbJustificar->setObjectName(QStringLiteral("bbJustificar"));
    bbJustificar->setText(QStringLiteral("?"));
    bbJustificar->setToolTip(QStringLiteral("Informações sobre o Preço do Produto."));
    bbJustificar->setFocusPolicy(Qt::NoFocus);
    dados->addWidget(bbJustificar);
    connect(bbJustificar, &QToolButton::clicked, this, [this] { bbJustificarClick(); });
    grupo->addLayout(dados);
    iv->addWidget(GroupBox3);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *antes, QWidget *depois) {
        // only a move inside this window: a message or a list opened from the editor keeps it
        if (antes && depois && GroupBox3->isAncestorOf(antes) && !GroupBox3->isAncestorOf(depois) && depois->window() == window())
            limparEditorItem();
    });
    for (QLineEdit *e : {EditCodPro, EditEmb})
        connect(e, &QLineEdit::editingFinished, this, [this] { mostrarDadosProduto(); });
    // the sale price and the discount keep each other, and the unit value follows
    connect(EditVunvend, &QLineEdit::editingFinished, this, [this] {
        if (!EmEdicao || LerNumeroDigitado(EditValor->text()) <= Decimal()) return;
        if (EditVunvend->text().trimmed().isEmpty()) EditVunvend->setText(QStringLiteral("0"));
        EditDesconto->setText(descontoDaVenda(true));
        atualizarValorUnitario();
    });
    connect(EditVunvend, &QLineEdit::textEdited, this, [this] {
        if (!EmEdicao || LerNumeroDigitado(EditValor->text()) <= Decimal()) return;
        EditDesconto->setText(descontoDaVenda(false));
        atualizarValorUnitario();
    });
    connect(EditDesconto, &QLineEdit::textEdited, this, [this] {
        if (!EmEdicao || LerNumeroDigitado(EditValor->text()) <= Decimal()) return;
        EditVunvend->setText(vendaDoDesconto(false));
        atualizarValorUnitario();
    });
    connect(EditDesconto, &QLineEdit::editingFinished, this, [this] {
        if (!EmEdicao || LerNumeroDigitado(EditValor->text()) <= Decimal()) return;
        if (EditDesconto->text().trimmed().isEmpty()) EditDesconto->setText(QStringLiteral("0"));
        EditVunvend->setText(vendaDoDesconto(true));
        atualizarValorUnitario();
    });
    // each edit takes only its own keys: the sale price a value without sign, the discount a
    // value with sign, the quantity a value, the basket digits
    for (auto [e, menos] : {std::pair{EditVunvend, false}, {EditDesconto, true}, {EditQtde, false}}) {
        QLineEdit *edit = e;
        const bool sinal = menos;
        InstalarRotinaTecla(edit, [edit, sinal](QChar &t) {
            if (t.unicode() >= 0x20 || t == QChar(Tecla::Retrocesso)) FiltrarTeclaValor(t, edit->text(), sinal, false);
        });
    }
    // the product code takes digits (and the comma); a reference, in its mode, any key
    InstalarRotinaTecla(EditCodPro, [this](QChar &t) {
        if (t.unicode() > 0x20 && ModoCodigoProdutoDeTexto(bbPro->text()) != ModoCodigoProduto::Referencia) FiltrarTeclaNumerica(t);
    });
    InstalarRotinaTecla(EditCesta, [](QChar &t) {
        if (t.unicode() >= 0x20) FiltrarTeclaNumerica(t);
    });
    GradeItens = new QTableWidget(0, int(titulosGrade().size()), itens);
    GradeItens->setObjectName(QStringLiteral("DBGrid2"));
    GradeItens->setHorizontalHeaderLabels(titulosGrade());
    GradeItens->setSelectionBehavior(QAbstractItemView::SelectRows);
    GradeItens->verticalHeader()->hide();
    GradeItens->setEditTriggers(QAbstractItemView::NoEditTriggers);
    iv->addWidget(GradeItens, 1);
    connect(GradeItens, &QTableWidget::cellDoubleClicked, this, [this](int linha, int) { CarregarItemGrade(linha); });
    // a product and packaging already in the order ask what to do with the item
    for (QLineEdit *e : {EditCodPro, EditEmb})
        connect(e, &QLineEdit::editingFinished, this, [this] { VerificarItemExistente(); });
    PageControl1->addTab(itens, QStringLiteral("Itens"));
    // the items' tab opens on the product code
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int pagina) {
        if (pagina == 1 && EditCodPro->isEnabled()) EditCodPro->setFocus();
    });
}

void TFormPVvarejo::bbsetaClick()
{
    bbPro->setText(TextoModoCodigoProduto(ProximoModoCodigoProduto(ModoCodigoProdutoDeTexto(bbPro->text()))));
    GravarModoCodigoProduto(ModoCodigoProdutoDeTexto(bbPro->text()));
    if (EditCodPro->isEnabled()) EditCodPro->setFocus();
}

bool TFormPVvarejo::LocalizarProduto()
{
    const QString codigo = EditCodPro->text().trimmed();
    if (!EmEdicao || codigo.isEmpty()) return false;
    const ModoCodigoProduto modo = ModoCodigoProdutoDeTexto(bbPro->text());
    // a product code with its packaging already given (the list, the grid) stays
    if (modo == ModoCodigoProduto::Produto && !EditEmb->text().trimmed().isEmpty()) return true;
    std::vector<TEmbalagemLocalizada> achados;
    try {
        achados = LocalizarProdutoDigitado(Pedido.empresa > 0 ? Pedido.empresa : int(EmpresaAtual), CodigoVarejo(EditRCA), modo, codigo);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return false;
    }
    const QSignalBlocker bloqueio(EditEmb);
    if (achados.size() == 1) {
        EditCodPro->setText(QString::number(achados.front().produto));
        EditEmb->setText(QString::number(achados.front().embalagem));
        return true;
    }
    if (achados.empty()) {
        // a code that names nothing: the product list
        EditCodPro->clear();
        EditEmb->clear();
        return ListarProdutos();
    }
    // several packagings: the one sold is chosen, with its reference, bar code and stock
    EditCodPro->setText(QString::number(achados.front().produto));
    EditEmb->clear();
    const QSignalBlocker bloqueioCodigo(EditCodPro);
    return PesquisarCodigoSemFonte(
        {EditCodPro, EditEmb}, {EditProDes},
        QStringLiteral("select p.procod as Código, u.uvecod as Embalagem, "
                       "cast(trim(coalesce(p.prodes, '') || ' ' || coalesce(m.marcasdes, '') || ' ' || coalesce(u.uvedes, '')) as varchar(254)) as Descrição, "
                       "p.proref as Referência, u.uvecodbar as Código_Barras, "
                       "f_qtdedisp(p.procod, u.uvecod, e.estempparcod, 'GC', 'VE') as Estoque "
                       "from pro p join uve u on u.uveprocod = p.procod and coalesce(u.uvedispven, 'S') = 'S' "
                       "join est e on e.estprocod = p.procod "
                       "left join marcas m on m.marcascod = p.promarcascod "
                       "where cast(trim(coalesce(p.prodes, '') || ' ' || coalesce(m.marcasdes, '') || ' ' || coalesce(u.uvedes, '')) as varchar(254)) "
                       "like :0 and e.estempparcod = :1 and p.procod = :2 order by 3"),
        false, true, true, {Pedido.empresa > 0 ? Pedido.empresa : int(EmpresaAtual), achados.front().produto});
}

bool TFormPVvarejo::ListarProdutos()
{
    lerCabecalho();
    const TListaCodigoVarejo lista = ListaProdutosVarejo(Pedido, Conf);
    const QSignalBlocker bloqueio(EditEmb);
    // the products on promotion in green
    return PesquisarCodigoDestacando(nullptr, {EditCodPro, EditEmb}, {EditProDes}, lista.sql, false, true, QStringLiteral("Tem_Promocao"),
                                     QStringLiteral("S"), QColor(0, 128, 0), true, lista.parametros);
}

bool TFormPVvarejo::bbProClick()
{
    if (!EmEdicao) return false;
    lerCabecalho();
    if (Pedido.rca <= 0) {
        MostrarMensagem(QStringLiteral("Informe o R.C.A. deste pedido"), tmAdvertencia);
        EditRCA->setFocus();
        return false;
    }
    if (Pedido.cliente <= 0) {
        MostrarMensagem(QStringLiteral("Informe o cliente deste pedido"), tmAdvertencia);
        EditCliente->setFocus();
        return false;
    }
    if (!ListarProdutos()) {
        EditVunvend->setFocus();
        return false;
    }
    VerificarItemExistente();
    mostrarDadosProduto();
    EditQtde->setFocus();
    return true;
}

bool TFormPVvarejo::bbJustificarClick()
{
    const QString falta = FaltaOrigemPrecoBalcao(CodigoVarejo(EditRCA), CodigoVarejo(EditCliente), CodigoVarejo(EditPlano), CodigoVarejo(EditCodPro),
                                                 CodigoVarejo(EditEmb));
    if (!falta.isEmpty()) {
        MostrarMensagem(falta, tmAdvertencia);
        return false;
    }
    lerCabecalho();
    try {
        const JustificativaPreco j = JustificarPrecoItem(ContextoItemVarejo(Pedido), CodigoVarejo(EditCodPro), CodigoVarejo(EditEmb));
        // "Informações sobre o Preço do Produto.": the groups left empty stay hidden
        const std::unique_ptr<IFormDuvida> duvida = CriarFormDuvida(this);
        duvida->definirLivro(j.livro);
        duvida->definirPromocao(j.promocao);
        duvida->definirColuna(j.coluna);
        duvida->definirInformacao(j.informacao);
        duvida->definirPreco(j.preco);
        duvida->exibirModal();
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return false;
    }
    return true;
}

bool TFormPVvarejo::sbCestaClick()
{
    if (!EmEdicao) return false;
    lerCabecalho();
    TDestinoCesta destino;
    destino.cestaLancada = [this] { return Pedido.cestaLancada; };
    destino.incluir = [this](int cesta, int quantidade, const std::vector<TProdutoCesta> &produtos, bool substituir) {
        IncluirCestaVarejo(Pedido, cesta, quantidade, produtos, substituir);
    };
    TFrmAddCesta dialogo(std::move(destino), this);
    dialogo.exec();
    if (!dialogo.Incluiu()) return false;
    mostrarPedido();
    EditCesta->setText(QString::number(Pedido.cestaLancada));
    EditCodPro->setFocus();
    return true;
}

bool TFormPVvarejo::IncluirItem()
{
    if (!EmEdicao) return false;
    lerCabecalho();
    try {
        AdicionarItemVarejo(Pedido, Conf, CodigoVarejo(EditCodPro), CodigoVarejo(EditEmb), EditQtde->text(), CodigoVarejo(EditCesta), EditVunvend->text(),
                            EditDesconto->text());
    } catch (const ErroPVVarejo &e) {
        const QString &c = e.campo();
        // the packaging's refusal focuses nothing
        MostrarErroVarejo(e, c == QLatin1String("quantidade") ? EditQtde
                             : c == QLatin1String("cesta")    ? EditCesta
                             : c == QLatin1String("venda")    ? EditVunvend
                             : c == QLatin1String("desconto") ? EditDesconto
                             : c.isEmpty()                    ? nullptr
                                                              : static_cast<QWidget *>(EditCodPro));
        if (c == QLatin1String("quantidade")) EditQtde->selectAll();
        return false;
    } catch (const Excecao &e) {
        MostrarErroVarejo(e, EditCodPro);
        return false;
    }
    limparEditorItem();
    mostrarPedido();
    EditCodPro->setFocus();
    return true;
}

void TFormPVvarejo::limparEditorItem()
{
    ItemEmAlteracao = {0, 0};
    m_divisor = Decimal();
    for (QLineEdit *e : {EditCodPro, EditEmb, EditCesta, EditVunvend, EditQtde, EditProDes, EditValor, EditDesconto, EditVUn, Edit_Vl_Unidade_div,
                         EditEstoque, EditDesc, Editaum, EditPromocao})
        e->clear();
    for (QLineEdit *e : {EditVunvend, EditDesconto}) e->setReadOnly(false);
}

void TFormPVvarejo::atualizarValorUnitario()
{
    const QString unitario = ValorUnitarioVarejo(EditVunvend->text(), m_divisor);
    EditVUn->setText(unitario);
    Edit_Vl_Unidade_div->setText(unitario);
}

void TFormPVvarejo::itemCarregadoEditor(const TItemVarejo &item)
{
    EditVunvend->setText(item.venda.paraTextoBR(4));
    EditQtde->setText(item.quantidade.paraTextoBR(Conf.qtdeFracionada ? 2 : 0));
    EditCesta->setText(item.cesta > 0 ? QString::number(item.cesta) : QString());
    EditValor->setText(item.tabela.paraTextoBR(4));
    EditDesconto->setText(item.tabela > Decimal() ? ((item.tabela - item.venda) * Decimal(100) / item.tabela).paraTextoBR(4) : QStringLiteral("0,0000"));
}

void TFormPVvarejo::mostrarDadosProduto()
{
    const int produto = CodigoVarejo(EditCodPro);
    const int embalagem = CodigoVarejo(EditEmb);
    if (!EmEdicao || produto <= 0 || embalagem <= 0) return;
    lerCabecalho();
    if (Pedido.rca <= 0) {
        MostrarMensagem(QStringLiteral("Informe o R.C.A. deste pedido"), tmAdvertencia);
        EditCodPro->clear();
        EditRCA->setFocus();
        return;
    }
    if (Pedido.cliente <= 0) {
        MostrarMensagem(QStringLiteral("Informe o cliente deste pedido"), tmAdvertencia);
        EditCodPro->clear();
        EditCliente->setFocus();
        return;
    }
    TDadosProdutoECF d;
    try {
        d = CarregarDadosProdutoECF(Pedido, produto, embalagem, avisarEstoque());
        EditProDes->setText(DescricaoProdutoVarejo(produto, embalagem));
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return;
    }
    EditEstoque->setText(d.estoque);
    if (!d.aviso.isEmpty()) MostrarMensagem(d.aviso, d.advertencia ? tmAdvertencia : tmInformacao);
    if (d.recusar) {
        limparEditorItem();
        EditCodPro->setFocus();
        return;
    }
    m_divisor = d.divisor;
    EditPromocao->setText(d.promocao);
    // an item loaded for change keeps its stored prices
    if (ItemEmAlteracao == std::pair{produto, embalagem}) {
        EditDesc->setText(d.percDesc);
        Editaum->setText(d.percAum);
        atualizarValorUnitario();
        return;
    }
    mostrarPrecosProduto(d);
    EditVunvend->selectAll();
    atualizarValorUnitario();
    if (EditQtde->text().trimmed().isEmpty()) EditQtde->setText(quantidadeInicial());
    // a promotion fixes price and discount
    const bool promocao = promocaoFixaPreco() && d.promocao.toInt() > 0;
    for (QLineEdit *e : {EditVunvend, EditDesconto}) e->setReadOnly(promocao);
}

bool TFormPVvarejo::avisarEstoque() const { return !rbOrcamento->isChecked(); }

QString TFormPVvarejo::descontoDaVenda(bool saindo) const { return DescontoDaVendaVarejo(EditValor->text(), EditVunvend->text(), saindo); }

QString TFormPVvarejo::vendaDoDesconto(bool saindo) const { return VendaDoDescontoVarejo(EditValor->text(), EditDesconto->text(), saindo); }

void TFormPVvarejo::mostrarPrecosProduto(const TDadosProdutoECF &d)
{
    // list price "#0.0000", sale price "#,##0.0000", discount "#0.00", the book's "#0.0000";
    // the sale price starts where the order windows start: a promotion's price while one is
    // in force
    Decimal venda = d.preco > Decimal() ? d.preco : d.tabela;
    // where the company suggests it, the customer's own discount comes proposed
    if (Conf.sugereDesconto && d.promocao.toInt() <= 0 && d.tabela > Decimal()) {
        const Decimal sugerido = DescontoSugeridoVarejo(Pedido);
        if (sugerido > Decimal()) venda = VendaComDescontoSugeridoVarejo(d.tabela, sugerido);
    }
    EditValor->setText(FormatarNumero(QStringLiteral("#0.0000"), d.tabela));
    EditVunvend->setText(venda.ehZero() ? QStringLiteral("0") : FormatarNumero(QStringLiteral("#,##0.0000"), venda));
    EditDesconto->setText(FormatarNumero(QStringLiteral("#0.00"), d.tabela > Decimal() ? (d.tabela - venda) * Decimal(100) / d.tabela : Decimal()));
    EditDesc->setText(FormatarNumero(QStringLiteral("#0.0000"), d.descontoLivro));
    Editaum->setText(FormatarNumero(QStringLiteral("#0.0000"), d.aumentoLivro));
}

bool TFormPVvarejo::VerificarItemExistente()
{
    if (!EmEdicao) return false;
    const int produto = CodigoVarejo(EditCodPro);
    const int embalagem = CodigoVarejo(EditEmb);
    if (produto <= 0 || embalagem <= 0) return false;
    // the item already loaded for change is not asked about again
    if (ItemEmAlteracao == std::pair{produto, embalagem}) return true;
    const auto item = std::find_if(Pedido.itens.begin(), Pedido.itens.end(),
                                   [&](const TItemVarejo &i) { return i.produto == produto && i.embalagem == embalagem; });
    if (item == Pedido.itens.end()) return false;
    const QString escolha = PerguntarRegistroExistente();
    if (escolha == QLatin1String("mrAlterar")) {
        const TItemVarejo copia = *item;
        ItemEmAlteracao = {produto, embalagem};
        itemCarregadoEditor(copia);
        EditQtde->setFocus();
        return true;
    }
    if (escolha == QLatin1String("mrExcluir")) {
        ExcluirItemVarejo(Pedido, produto, embalagem);
        mostrarPedido();
        totaisAposExclusao();
    }
    limparEditorItem();
    EditCodPro->setFocus();
    return true;
}

bool TFormPVvarejo::CarregarItemGrade(int linha)
{
    if (!EmEdicao || linha < 0 || linha >= int(Pedido.itens.size())) return false;
    const TItemVarejo &item = Pedido.itens[std::size_t(linha)];
    ItemEmAlteracao = {0, 0};
    const QSignalBlocker b1(EditCodPro), b2(EditEmb);
    EditCodPro->setText(QString::number(item.produto));
    EditEmb->setText(QString::number(item.embalagem));
    const bool existe = VerificarItemExistente();
    EditCodPro->setFocus();
    return existe;
}
