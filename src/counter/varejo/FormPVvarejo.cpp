#include "counter/varejo/FormPVvarejo.h"

#include "framework/grid/BuscaColuna.h"
#include "framework/core/Excecao.h"
#include "framework/crud/BarraStatus.h"
#include "framework/crud/PerguntaRegistroExistente.h"
#include "framework/data/CamposModelo.h"
#include "framework/data/DataSet.h"
#include "framework/data/FormatoCampo.h"
#include "framework/data/FonteDados.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/devices/ImpressoraFiscal.h"
#include "framework/documents/CPFCNPJEdit.h"
#include "framework/devices/RetornoBematech.h"
#include "framework/forms/Ajuda.h"
#include "framework/forms/Mensagem.h"
#include "framework/input/RotinaTecla.h"
#include "framework/input/TratamentoTeclas.h"
#include "framework/grid/ModeloDataSet.h"
#include "framework/output/FormEscolheImpr.h"
#include "framework/output/FormImpressoras.h"
#include "framework/output/ImpressaoRAV.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/search/RotinasCadastroPesquisa.h"
#include "framework/search/PesquisarReabrir.h"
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
#include "finance/cash/PesquisaCodigosEfetivacao.h"
#include "framework/grid/CriadorLookupGrid.h"
#include "counter/PaineisEfetivacao.h"
#include "counter/varejo/CestaVarejo.h"
#include "counter/varejo/ConsultaPVVarejo.h"
#include "counter/varejo/EfetivacaoVarejo.h"
#include "counter/varejo/FormCat52.h"
#include "sales/orders/FormExc.h"
#include "sales/orders/ImpressaoPedidoTexto.h"
#include "sales/orders/RelatorioPV.h"
#include "sales/orders/StatusPedido.h"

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

namespace {

QPushButton *BotaoVarejo(QWidget *pai, const char *nome, const char *texto)
{
    auto *b = new QPushButton(QString::fromUtf8(texto), pai);
    b->setObjectName(QString::fromLatin1(nome));
    return b;
}

QLineEdit *EditVarejo(QWidget *pai, const char *nome, bool somenteLeitura = false)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setReadOnly(somenteLeitura);
    return e;
}

int CodigoVarejo(const QLineEdit *e) { return e->text().trimmed().toInt(); }

// a refusal of the model, shown in the system's words with its focus
void MostrarErroVarejo(const Excecao &e, QWidget *foco = nullptr)
{
    const auto *recusa = dynamic_cast<const ErroPVVarejo *>(&e);
    if (!e.mensagem().isEmpty()) MostrarMensagem(e.mensagem(), recusa && recusa->informacao() ? tmInformacao : tmAdvertencia);
    if (foco) foco->setFocus();
}

} // namespace

TFormPVvarejo::TFormPVvarejo(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormPVvarejo"));
    setWindowTitle(QStringLiteral("Manutenção de Pedidos de Venda - Varejo"));
    resize(1000, 640);
    Conf = LerConfVarejo(EmpresaAtual);
    Politica.efetivaNoLocal = Conf.efetivaNoLocal;
    auto *v = new QVBoxLayout(corpo());

    auto *barra = new QHBoxLayout;
    tbNovo = BotaoVarejo(this, "tbNovo", "&Novo");
    tbAlterar = BotaoVarejo(this, "tbAlterar", "&Alterar");
    tbGravar = BotaoVarejo(this, "tbGravar", "&Gravar");
    tbExcluir = BotaoVarejo(this, "tbExcluir", "&Excluir");
    tbBuscar = BotaoVarejo(this, "tbBuscar", "&Buscar");
    tbImprimir = BotaoVarejo(this, "tbImprimir", "&Imprimir");
    tbReducaoZ = BotaoVarejo(this, "ToolButton2", "Red. Z");
    tbLeituraX = BotaoVarejo(this, "ToolButton6", "Leit.X");
    tbCat52 = BotaoVarejo(this, "tbCat52", "Cat52");
    tbAjuda = BotaoVarejo(this, "tbAjuda", "A&juda");
    tbSair = BotaoVarejo(this, "tbSair", "&Sair");
    for (QPushButton *b : {tbNovo, tbAlterar, tbGravar, tbExcluir, tbBuscar, tbImprimir, tbReducaoZ, tbLeituraX, tbCat52, tbAjuda, tbSair}) barra->addWidget(b);
    barra->addStretch();
    v->addLayout(barra);

    auto *topo = new QHBoxLayout;
    PanelCodigo = new QLabel(this);
    PanelCodigo->setObjectName(QStringLiteral("PanelCodigo"));
    PanelCodigo->setMinimumWidth(90);
    QFont grande = PanelCodigo->font();
    grande.setBold(true);
    grande.setPointSize(grande.pointSize() + 4);
    PanelCodigo->setFont(grande);
    topo->addWidget(PanelCodigo);
    auto *situacao = new QGroupBox(QStringLiteral("Situação"), this);
    auto *sv = new QHBoxLayout(situacao);
    rbAprovado = new QRadioButton(QStringLiteral("Pedido(Aprovado)"), situacao);
    rbOrcamento = new QRadioButton(QStringLiteral("Orçamento(Pendente)"), situacao);
    rbAprovado->setChecked(true);
    sv->addWidget(rbAprovado);
    sv->addWidget(rbOrcamento);
    topo->addWidget(situacao);
    topo->addWidget(new QLabel(QStringLiteral("Programado P/"), this));
    EditProgramado = EditVarejo(this, "DBEditProgramado");
    topo->addWidget(EditProgramado);
    topo->addWidget(new QLabel(QStringLiteral("Cnpj/CPF ECF"), this));
    EditCPFECF = EditVarejo(this, "DBEdit9");
    topo->addWidget(EditCPFECF);
    // the consumer's document for the coupon: a CPF up to 11 digits, else a CNPJ; an invalid one
    // is warned and emptied
    connect(EditCPFECF, &QLineEdit::editingFinished, this, [this] {
        if (!EmEdicao || !EditCPFECF->isModified() || EditCPFECF->text().trimmed().isEmpty()) return;
        EditCPFECF->setModified(false);
        ValidarCPFCNPJEdit(EditCPFECF, QLatin1Char('A'));
    });
    v->addLayout(topo);

    PageControl1 = new QTabWidget(this);
    // tab 0: header
    auto *cab = new QWidget(PageControl1);
    auto *f = new QFormLayout(cab);
    EditRCA = EditVarejo(cab, "DBEdit1");
    EditCliente = EditVarejo(cab, "DBEdit4");
    EditCobranca = EditVarejo(cab, "DBEdit6");
    EditPlano = EditVarejo(cab, "DBEdit7");
    EditOperacao = EditVarejo(cab, "DBEdit8");
    EditApelido = EditVarejo(cab, "DBEdit3");
    EditRCADes = EditVarejo(cab, "EditRCADes", true);
    EditCliDes = EditVarejo(cab, "EditCliDes", true);
    EditCNPJCPFDes = EditVarejo(cab, "EditCNPJCPFDes", true);
    EditTCDes = EditVarejo(cab, "EditTCDes", true);
    EditCPDes = EditVarejo(cab, "EditCPDes", true);
    EditOPNFDes = EditVarejo(cab, "EditOPNFDes", true);
    for (auto [rotulo, codigo, descricao, extra] :
         {std::tuple{"R.C.A.", EditRCA, EditRCADes, (QLineEdit *)nullptr}, {"Cliente", EditCliente, EditCliDes, EditCNPJCPFDes},
          {"Cob.", EditCobranca, EditTCDes, nullptr}, {"Plano Pag.", EditPlano, EditCPDes, nullptr}, {"Operação", EditOperacao, EditOPNFDes, nullptr}}) {
        auto *linha = new QHBoxLayout;
        codigo->setMaximumWidth(90);
        linha->addWidget(codigo);
        // the representative's list (chosen on a new order where the company lets it)
        if (codigo == EditRCA) {
            bbRCA = botaoListaPV(cab, "bbRCA");
            linha->addWidget(bbRCA);
            connect(bbRCA, &QToolButton::clicked, this, [this] { bbRCAClick(); });
        }
        // the customer's, charge type's, plan's and operation's list buttons
        const std::pair<QLineEdit *, const char *> botoes[] = {{EditCliente, "bbCli"}, {EditCobranca, "bbTC"}, {EditPlano, "bbPP"}, {EditOperacao, "bbOPNF"}};
        for (const auto &[edit, nome] : botoes)
            if (edit == codigo) {
                QToolButton *b = botaoListaPV(cab, nome);
                linha->addWidget(b);
                BotoesLista << b;
                connect(b, &QToolButton::clicked, this, [this, edit] { ListarCodigo(edit); });
            }
        linha->addWidget(descricao, 3);
        if (extra) linha->addWidget(extra, 1);
        f->addRow(QString::fromUtf8(rotulo), linha);
        codigo->installEventFilter(this);
        // a code typed shows its description at once
        connect(codigo, &QLineEdit::editingFinished, this, [this, codigo] {
            if (!EmEdicao) return;
            // a new plan passes its checks first
            if (codigo == EditPlano && CodigoVarejo(EditPlano) != Pedido.plano && !ValidarPlano()) return;
            // a new charge type: the bank slip's minimum, then its commission
            if (codigo == EditCobranca && CodigoVarejo(EditCobranca) != Pedido.cobranca && !ValidarCobranca()) return;
            const bool novaOperacao = codigo == EditOperacao && CodigoVarejo(EditOperacao) != Pedido.operacao;
            lerCabecalho();
            if (novaOperacao) VerificarOperacaoUFVarejo(Pedido);
            mostrarDescricoes();
        });
    }
    f->addRow(QStringLiteral("Apelido"), EditApelido);
    MemoObs = new QPlainTextEdit(cab);
    MemoObs->setObjectName(QStringLiteral("MemoObs"));
    f->addRow(QStringLiteral("Observação para Nota Fiscal"), MemoObs);
    MemoCortes = new QPlainTextEdit(cab);
    MemoCortes->setObjectName(QStringLiteral("MemoCortes"));
    MemoCortes->setReadOnly(true);
    MemoCortes->setFont(QFont(QStringLiteral("Courier New")));
    MemoCortes->hide();
    f->addRow(MemoCortes);
    PageControl1->addTab(cab, QStringLiteral("Cabeçalho"));

    // tab 1: items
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
            } else {
                LocalizarProduto();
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

    // tab 2: settlement
    auto *ef = new QWidget(PageControl1);
    auto *ev = new QVBoxLayout(ef);
    auto *efCab = new QHBoxLayout;
    EditCxCod = EditVarejo(ef, "EditCxCod");
    EditValorAtendido = EditVarejo(ef, "Edit_uti_valorAtendido", true);
    EditValorPago = EditVarejo(ef, "Edit_uti_valorPago");
    EditTroco = EditVarejo(ef, "Edit_uti_troco", true);
    EditCxDes = EditVarejo(ef, "EditCxDes", true);
    for (auto [rotulo, e] : {std::pair{"Caixa", EditCxCod}, {"", EditCxDes}, {"Valor Atendido", EditValorAtendido}, {"Valor Pago", EditValorPago},
                             {"Valor Troco", EditTroco}}) {
        if (*rotulo) efCab->addWidget(new QLabel(QString::fromUtf8(rotulo), ef));
        efCab->addWidget(e);
    }
    EditCxCod->installEventFilter(this);
    bbCx = new QToolButton(ef);
    bbCx->setObjectName(QStringLiteral("bbCx"));
    bbCx->setText(QStringLiteral("..."));
    bbCx->setFocusPolicy(Qt::NoFocus);
    efCab->insertWidget(efCab->indexOf(EditCxCod) + 1, bbCx);
    connect(bbCx, &QToolButton::clicked, this, [this] { ListarCodigo(EditCxCod); });
    // the cash box is the employee's; another only where the company lets it be changed
    EditCxCod->setReadOnly(!CaixaAlteravelVarejo(Conf));
    connect(EditCxCod, &QLineEdit::editingFinished, this, [this] {
        Pedido.caixa = CodigoVarejo(EditCxCod);
        mostrarDescricoes();
    });
    tbGravarEf = BotaoVarejo(ef, "tbGravarEf", "&Gravar");
    tbGravarEf->setToolTip(QStringLiteral("Grava as alterações"));
    tbGravarEf->setEnabled(false);
    efCab->addWidget(tbGravarEf);
    ev->addLayout(efCab);
    ev->addWidget(new QLabel(QStringLiteral("Parcelas a Efetivar"), ef));
    DBGridCPRPG = new QTableView(ef);
    DBGridCPRPG->setObjectName(QStringLiteral("DBGridCPRPG"));
    DBGridCPRPG->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGridCPRPG->installEventFilter(this);
    ev->addWidget(DBGridCPRPG, 1);
    StatusBar2 = new QLabel(ef);
    StatusBar2->setObjectName(QStringLiteral("StatusBar2"));
    ev->addWidget(StatusBar2);
    auto *docCab = new QHBoxLayout;
    docCab->addWidget(new QLabel(QStringLiteral("Documentos"), ef));
    tbInserirDoc = BotaoVarejo(ef, "tbInserirDoc", "Inserir Documento");
    tbInserirDoc->setToolTip(QStringLiteral("Um documento no valor da diferença (Insert)"));
    tbInserirDoc->setEnabled(false);
    docCab->addWidget(tbInserirDoc);
    docCab->addStretch();
    ev->addLayout(docCab);
    DBGridDoc = new QTableView(ef);
    DBGridDoc->setObjectName(QStringLiteral("DBGridDoc"));
    DBGridDoc->setEnabled(false);
    ev->addWidget(DBGridDoc, 1);
    StatusBar3 = new QLabel(ef);
    StatusBar3->setObjectName(QStringLiteral("StatusBar3"));
    ev->addWidget(StatusBar3);
    StatusBar4 = new QLabel(ef);
    StatusBar4->setObjectName(QStringLiteral("StatusBar4"));
    ev->addWidget(StatusBar4);
    PageControl1->addTab(ef, QStringLiteral("Efetivação"));
    PageControl1->setTabVisible(2, Conf.efetivaNoLocal);

    // tab 3: the printer's answers
    MemoRetornoECF = new QPlainTextEdit(PageControl1);
    MemoRetornoECF->setObjectName(QStringLiteral("MemoRetornoECF"));
    MemoRetornoECF->setReadOnly(true);
    PageControl1->addTab(MemoRetornoECF, QStringLiteral("Retorno da impressora ECF"));
    v->addWidget(PageControl1, 1);

    auto *totais = new QHBoxLayout;
    EditFrete = EditVarejo(this, "DBEdit5");
    EditSeguro = EditVarejo(this, "DBEdit18");
    EditIndice = EditVarejo(this, "DBEdit17");
    for (auto [rotulo, e] : {std::pair{"(+)Frete", EditFrete}, {"(+)Seguro", EditSeguro}, {"Índice", EditIndice}}) {
        e->setToolTip(QStringLiteral("Este valor de desconto será aplicado proporcionalmente nos Itens da Nota Fiscal"));
        totais->addWidget(new QLabel(QString::fromUtf8(rotulo), this));
        totais->addWidget(e);
        connect(e, &QLineEdit::editingFinished, this, [this] {
            if (!EmEdicao) return;
            lerCabecalho();
            mostrarPedido();
        });
    }
    EditDescValor = EditVarejo(this, "DBEdit19");
    EditDescPerc = EditVarejo(this, "Edit10");
    EditSubTotal = EditVarejo(this, "Edit11", true);
    EditTotal = EditVarejo(this, "DBEditValor", true);
    EditAtendido = EditVarejo(this, "DBEdit2", true);
    for (auto [rotulo, e] : {std::pair{"R$ Desc.", EditDescValor}, {"% Desc", EditDescPerc}, {"Sub.Total", EditSubTotal}, {"Total", EditTotal},
                             {"Valor Atendido", EditAtendido}}) {
        totais->addWidget(new QLabel(QString::fromUtf8(rotulo), this));
        totais->addWidget(e);
    }
    v->addLayout(totais);
    // the status bar's four panels: messages, -, the weight, the item count
    StatusBar1->definirLarguraPainel(2, 250);
    StatusBar1->adicionarPainel(50);
    // the last panel, the item count, takes what is left of the bar
    if (QLabel *contagem = StatusBar1->painel(3)) {
        StatusBar1->removeWidget(contagem);
        contagem->setMinimumWidth(50);
        contagem->setMaximumWidth(QWIDGETSIZE_MAX);
        StatusBar1->addWidget(contagem, 1);
        contagem->show();
    }

    connect(tbNovo, &QPushButton::clicked, this, &TFormPVvarejo::Novo);
    connect(tbAlterar, &QPushButton::clicked, this, &TFormPVvarejo::Alterar);
    connect(tbExcluir, &QPushButton::clicked, this, &TFormPVvarejo::Excluir);
    connect(tbBuscar, &QPushButton::clicked, this, &TFormPVvarejo::Buscar);
    connect(tbInserirDoc, &QPushButton::clicked, this, &TFormPVvarejo::InserirDocumento);
    connect(tbGravar, &QPushButton::clicked, this, &TFormPVvarejo::Gravar);
    connect(tbSair, &QPushButton::clicked, this, &QWidget::close);
    connect(tbAjuda, &QPushButton::clicked, this, [this] { AbrirTopicoAjuda(topicoAjudaJanela()); });
    connect(tbReducaoZ, &QPushButton::clicked, this, &TFormPVvarejo::ReducaoZ);
    connect(tbLeituraX, &QPushButton::clicked, this, &TFormPVvarejo::LeituraX);
    connect(tbCat52, &QPushButton::clicked, this, &TFormPVvarejo::Cat52);
    connect(tbImprimir, &QPushButton::clicked, this, &TFormPVvarejo::Imprimir);
    connect(tbGravarEf, &QPushButton::clicked, this, &TFormPVvarejo::Efetivar);
    // the settlement follows the save of the order, new or altered; the print writes nothing
    protegerAcao(tbGravarEf, TDireito::Gravar);
    protegerAcao(tbInserirDoc, TDireito::Gravar);
    declararSemGravacao(tbImprimir);
    connect(EditQtde, &QLineEdit::returnPressed, this, &TFormPVvarejo::IncluirItem);
    connect(EditValorPago, &QLineEdit::textEdited, this, [this] {
        EditTroco->setText(TrocoVarejo(TextoParaValor(EditValorPago->text()), TextoParaValor(EditValorAtendido->text())).paraTextoBR(2));
    });
    connect(EditDescPerc, &QLineEdit::editingFinished, this, [this] { descontoPercentualSaiu(); });
    connect(EditDescValor, &QLineEdit::editingFinished, this, [this] { descontoValorSaiu(); });
    // Enter in "R$ Desc." moves on only under a complete header while the order is typed
    EditDescValor->installEventFilter(this);
    EditDescPerc->installEventFilter(this);
    DeclararEnterProprio(EditDescValor);
    DeclararEnterProprio(EditDescPerc);
    // the header discount's value takes value keys without sign, its percentage digits and comma
    InstalarRotinaTecla(EditDescValor, [this](QChar &t) {
        if (t.unicode() >= 0x20 || t == QChar(Tecla::Retrocesso)) FiltrarTeclaValor(t, EditDescValor->text(), false, false);
    });
    InstalarRotinaTecla(EditDescPerc, [](QChar &t) {
        if (t.unicode() >= 0x20) FiltrarTeclaNumerica(t);
    });
    m_modeloParcelas = std::make_unique<TModeloDataSet>(Efetivacao.FonteParcelas());
    DBGridCPRPG->setModel(m_modeloParcelas.get());
    connect(DBGridCPRPG, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &i) { MarcarParcela(i.row()); });
    connect(DBGridCPRPG->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) {
        if (c == 0) MarcarTodasParcelas();
        else BuscarNaColuna(DBGridCPRPG, c, QStringLiteral("Busca de Parcelas"), QStringLiteral("Parcela não encontrada."));
    });
    VincularGrade(DBGridDoc, Efetivacao.FonteDocumentos(),
                  {{QStringLiteral("docdvenc"), QStringLiteral("D.Venc")}, {QStringLiteral("doctccod"), QStringLiteral("Cod.Cob")},
                   {QStringLiteral("cobranca"), QStringLiteral("Cobrança")}, {QStringLiteral("docv"), QStringLiteral("Valor")}, {QStringLiteral("doclanccredcli"), QStringLiteral("Lanc. Crédito")},
                   {QStringLiteral("docbaicredcli"), QStringLiteral("Bai. Crédito")}, {QStringLiteral("doc_notafiscal"), QStringLiteral("N.Fiscal")},
                   {QStringLiteral("docnum"), QStringLiteral("Doc/Cheque")}, {QStringLiteral("docbancod"), QStringLiteral("Cod.Banco")},
                   {QStringLiteral("banco"), QStringLiteral("Banco")},
                   {QStringLiteral("docag"), QStringLiteral("Agência")}, {QStringLiteral("doccc"), QStringLiteral("Conta")},
                   {QStringLiteral("docnn"), QStringLiteral("Nosso Num.")}});
    atualizarBotoes();
}

TFormPVvarejo::~TFormPVvarejo() = default;

void TFormPVvarejo::atualizarBotoes()
{
    // typing an order empties the message panel
    if (EmEdicao) StatusBar1->definirTextoPainel(0, QString());
    tbNovo->setEnabled(!EmEdicao);
    tbGravar->setEnabled(EmEdicao);
    tbAlterar->setEnabled(!EmEdicao && Pedido.pedido > 0);
    tbExcluir->setEnabled(!EmEdicao && Pedido.pedido > 0);
    tbBuscar->setEnabled(!EmEdicao);
    // the customer is chosen on a new order only
    EditCliente->setReadOnly(m_alterando);
    EditRCA->setReadOnly(m_alterando || !Conf.alteraRCA);
    MemoObs->setReadOnly(!EmEdicao);
    sbCesta->setEnabled(EmEdicao);
    for (QToolButton *b : BotoesLista) b->setEnabled(EmEdicao);
    // the customer is chosen on a new order only
    if (!BotoesLista.isEmpty()) BotoesLista.first()->setEnabled(EmEdicao && !m_alterando);
    bbRCA->setEnabled(EmEdicao && !m_alterando && Conf.alteraRCA);
    // the product is typed only into an order being typed
    for (QWidget *w : std::initializer_list<QWidget *>{EditCodPro, EditDesconto, EditVunvend, EditQtde, bbPro}) w->setEnabled(EmEdicao);
    controlesAtualizados();
}

bool TFormPVvarejo::Novo()
{
    if (!exigirDireito(TDireito::Incluir)) return false;
    try {
        Pedido = novoPedido();
    } catch (const Excecao &e) {
        MostrarErroVarejo(e);
        return false;
    }
    EmEdicao = true;
    m_alterando = false;
    rbOrcamento->setChecked(Pedido.orcamento);
    rbAprovado->setChecked(!Pedido.orcamento);
    PageControl1->setCurrentIndex(0);
    MemoCortes->clear();
    MemoCortes->hide();
    EditCxCod->setText(Pedido.caixa > 0 ? QString::number(Pedido.caixa) : QString());
    mostrarPedido();
    // a new order's header discount and subtotal start at 0
    EditDescPerc->setText(QStringLiteral("0"));
    EditSubTotal->setText(QStringLiteral("0"));
    atualizarBotoes();
    return true;
}

TPedidoVarejo TFormPVvarejo::novoPedido() { return NovoPedidoVarejo(Conf, ImpressoraFiscalAtual()); }

void TFormPVvarejo::carregarCliente(int cliente)
{
    const int livroAnterior = Pedido.livro;
    Pedido.cliente = cliente;
    CarregarClienteVarejo(Pedido);
    // a customer of another price book: the items' prices again, if the clerk wants them
    if (livroAnterior > 0 && Pedido.livro > 0 && Pedido.livro != livroAnterior && !Pedido.itens.empty()
        && MostrarMensagem(PerguntaOutroLivroVarejo, tmConfirmacao) == mrYes) {
        try {
            RecalcularPrecosItensVarejo(Pedido);
        } catch (const Excecao &e) {
            MostrarMensagem(e.mensagem(), tmAdvertencia);
        }
        mostrarPedido();
    }
}

TFiltroSQL TFormPVvarejo::sqlBusca() const { return SQLBuscaPedidoVarejo(EmpresaAtual, ParceiroUsuarioLogado); }

void TFormPVvarejo::lerCabecalho()
{
    Pedido.orcamento = rbOrcamento->isChecked();
    Pedido.rca = CodigoVarejo(EditRCA);
    if (Pedido.cliente != CodigoVarejo(EditCliente)) carregarCliente(CodigoVarejo(EditCliente));
    Pedido.cobranca = CodigoVarejo(EditCobranca);
    Pedido.plano = CodigoVarejo(EditPlano);
    Pedido.operacao = CodigoVarejo(EditOperacao);
    Pedido.apelido = EditApelido->text();
    Pedido.cpfCnpjECF = EditCPFECF->text();
    Pedido.observacao = MemoObs->toPlainText();
    Pedido.programado = QDate::fromString(EditProgramado->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
    const auto valor = [](QLineEdit *e) {
        const Decimal v = TextoParaValor(e->text().trimmed().isEmpty() ? QStringLiteral("0") : e->text());
        return v.negativo() ? Decimal() : v;
    };
    Pedido.frete = valor(EditFrete);
    Pedido.seguro = valor(EditSeguro);
    Pedido.indice = valor(EditIndice);
}

void TFormPVvarejo::mostrarPedido()
{
    const auto codigo = [](int c) { return c > 0 ? QString::number(c) : QString(); };
    EditRCA->setText(codigo(Pedido.rca));
    EditCliente->setText(codigo(Pedido.cliente));
    EditCobranca->setText(codigo(Pedido.cobranca));
    EditPlano->setText(codigo(Pedido.plano));
    EditOperacao->setText(codigo(Pedido.operacao));
    EditApelido->setText(Pedido.apelido);
    EditCPFECF->setText(Pedido.cpfCnpjECF);
    EditProgramado->setText(Pedido.programado.toString(QStringLiteral("dd/MM/yyyy")));
    if (MemoObs->toPlainText() != Pedido.observacao) MemoObs->setPlainText(Pedido.observacao);
    PanelCodigo->setText(Pedido.pedido > 0 ? QString::number(Pedido.pedido) : QString());
    mostrarItens();
    EditSubTotal->setText(Pedido.subtotal().paraTextoBR(2));
    // the freight counts in the order's total
    EditTotal->setText((Pedido.total() + Pedido.frete).paraTextoBR(2));
    EditFrete->setText(Pedido.frete.paraTextoBR(2));
    EditSeguro->setText(Pedido.seguro.paraTextoBR(2));
    EditIndice->setText(Pedido.indice.paraTextoBR(2));
    EditAtendido->setText(Pedido.atendido().paraTextoBR(2));
    EditDescValor->setText(Pedido.desconto.paraTextoBR(2));
    mostrarPercentualDesconto();
    // a new order starts with both panels empty; the weight as a plain number
    const bool pesar = Pedido.pedido > 0 || !Pedido.itens.empty();
    StatusBar1->definirTextoPainel(2, pesar ? TextoPesoTotalVarejo(Pedido.pesoBruto()) : QString());
    StatusBar1->definirTextoPainel(3, pesar ? QStringLiteral("Qtde de Ítens: %1").arg(Pedido.itens.size()) : QString());
    mostrarDescricoes();
}

QStringList TFormPVvarejo::titulosGrade() const
{
    return {QStringLiteral("Cod."), QStringLiteral("Qtde"), QStringLiteral("Descrição"), QStringLiteral("Valor Unitário"), QStringLiteral("Vl. Bruto"),
            QStringLiteral("Vl. Liq"), QStringLiteral("Valor Total")};
}

QStringList TFormPVvarejo::textosLinhaGrade(const TItemVarejo &i) const
{
    // "Valor Unitário" is the sale price over the packaging's price divisor; "Valor Total" the
    // list price times the quantity
    return {QString::number(i.produto), i.quantidade.paraTextoBR(Conf.qtdeFracionada ? 2 : 0), i.descricao, i.unitario().paraTextoBR(4),
            i.tabela.paraTextoBR(2), i.venda.paraTextoBR(2), i.totalTabela().paraTextoBR(2)};
}

void TFormPVvarejo::mostrarItens()
{
    GradeItens->setRowCount(int(Pedido.itens.size()));
    for (int r = 0; r < int(Pedido.itens.size()); ++r) {
        const QStringList valores = textosLinhaGrade(Pedido.itens[std::size_t(r)]);
        for (int c = 0; c < valores.size() && c < GradeItens->columnCount(); ++c) GradeItens->setItem(r, c, new QTableWidgetItem(valores[c]));
    }
}

void TFormPVvarejo::mostrarDescricoes()
{
    const TDescricoesVarejo d = DescricoesVarejo(Pedido);
    EditRCADes->setText(d.rca);
    EditCliDes->setText(d.cliente);
    EditCNPJCPFDes->setText(d.documento);
    EditTCDes->setText(d.cobranca);
    EditCPDes->setText(d.plano);
    EditOPNFDes->setText(d.operacao);
    EditCxDes->setText(d.caixa);
}

bool TFormPVvarejo::ValidarPlano()
{
    if (!EmEdicao) return false;
    if (Pedido.cliente != CodigoVarejo(EditCliente)) carregarCliente(CodigoVarejo(EditCliente));
    try {
        const int plano = CodigoVarejo(EditPlano);
        // a plan typed is one of the customer's book, as the list offers them (the fiscal-printer
        // window takes any plan the checks below accept)
        if (plano > 0 && Pedido.cliente > 0 && !Politica.cupomFiscal && !PlanoDoLivroVarejo(Pedido, Conf, plano))
            throw ErroPVVarejo(MensagemCodigoInexistente(QStringLiteral("Plano Pag.")), QStringLiteral("plano"));
        ValidarPlanoVarejo(Pedido, plano);
    } catch (const ErroPVVarejo &e) {
        EditPlano->clear();
        EditCPDes->clear();
        Pedido.plano = 0;
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        (e.campo() == QLatin1String("cliente") ? EditCliente : EditPlano)->setFocus();
        return false;
    }
    return true;
}

bool TFormPVvarejo::ValidarCobranca()
{
    if (!EmEdicao) return false;
    lerCabecalho();
    const int cobranca = CodigoVarejo(EditCobranca);
    // the charge types are the customer's
    if (cobranca > 0 && Pedido.cliente <= 0) {
        EditCobranca->clear();
        EditTCDes->clear();
        Pedido.cobranca = 0;
        MostrarMensagem(QStringLiteral("Informe o cliente."), tmAdvertencia);
        EditCliente->setFocus();
        return false;
    }
    try {
        const QString minimo = AvisoCobrancaVarejo(Pedido, cobranca);
        if (!minimo.isEmpty()) MostrarMensagem(minimo, tmInformacao);
        ValidarCobrancaVarejo(Pedido, cobranca);
    } catch (const Excecao &e) {
        EditCobranca->clear();
        EditTCDes->clear();
        Pedido.cobranca = 0;
        MostrarMensagem(e.mensagem(), tmInformacao);
        EditCobranca->setFocus();
        return false;
    }
    return true;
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
        QStringLiteral("select p.procod as \"Código\", u.uvecod as \"Embalagem\", "
                       "cast(trim(coalesce(p.prodes, '') || ' ' || coalesce(m.marcasdes, '') || ' ' || coalesce(u.uvedes, '')) as varchar(254)) as \"Descrição\", "
                       "p.proref as \"Referência\", u.uvecodbar as \"Código_Barras\", "
                       "f_qtdedisp(p.procod, u.uvecod, e.estempparcod, 'GC', 'VE') as \"Estoque\" "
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
    // list price "#0.0000", sale price "#,##0.0000", discount "#0.00", the book's "#0.0000"
    Decimal venda = d.tabela;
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

void TFormPVvarejo::descontoPercentualSaiu()
{
    if (!EmEdicao) return;
    if (Pedido.itens.empty()) {
        EditDescValor->clear();
        return;
    }
    const QString texto = EditDescPerc->text();
    if (texto == m_percentualDescontoAnterior) return;
    try {
        AplicarDescontoPercentualVarejo(Pedido, TextoParaValor(texto));
    } catch (const Excecao &e) {
        MostrarErroVarejo(e, EditDescPerc);
        EditDescPerc->setText(m_percentualDescontoAnterior);
        return;
    }
    m_percentualDescontoAnterior = texto;
    mostrarPedido();
    EditDescPerc->setText(texto);
}

void TFormPVvarejo::descontoValorSaiu()
{
    if (!EmEdicao) return;
    if (Pedido.itens.empty()) {
        EditDescPerc->clear();
        return;
    }
    const QString texto = EditDescValor->text();
    if (texto == m_valorDescontoAnterior) return;
    const Decimal subtotal = Pedido.subtotal();
    const Decimal valor = TextoParaValor(texto);
    try {
        AplicarDescontoValorVarejo(Pedido, valor);
    } catch (const Excecao &e) {
        MostrarErroVarejo(e, EditDescValor);
        EditDescValor->setText(m_valorDescontoAnterior);
        return;
    }
    m_valorDescontoAnterior = texto;
    mostrarPedido();
    EditDescPerc->setText(FormatarNumero(QStringLiteral("#,##0.00"), valor / subtotal * Decimal(100)));
}

void TFormPVvarejo::totaisAposExclusao()
{
    const Decimal bruto = Pedido.subtotal();
    EditDescPerc->setText(bruto > Decimal() ? FormatarNumero(QStringLiteral("#,##0.00"), Pedido.desconto * Decimal(100) / bruto) : QStringLiteral("0,00"));
    EditSubTotal->setText(FormatarNumero(QStringLiteral("#,##0.00"), bruto));
}

void TFormPVvarejo::mostrarPercentualDesconto()
{
    const Decimal subtotal = Pedido.subtotal();
    if (Pedido.total().ehZero() || subtotal <= Decimal()) {
        EditDescPerc->clear();
        return;
    }
    EditDescPerc->setText(FormatarNumero(QStringLiteral("#,##0.00"), (Pedido.desconto / subtotal * Decimal(100)).arredondado(2)));
}

bool TFormPVvarejo::Gravar()
{
    if (!exigirDireito(m_alterando ? TDireito::Alterar : TDireito::Incluir)) return false;
    if (!EmEdicao) return false;
    lerCabecalho();
    TResultadoVarejo r;
    try {
        r = GravarPedidoVarejo(Pedido, Conf, ImpressoraFiscalAtual(),
                               [](const QString &pergunta) { return MostrarMensagem(pergunta, tmConfirmacao) == mrYes; }, Politica);
    } catch (const ErroPVVarejo &e) {
        QWidget *foco = e.campo() == QLatin1String("cpf") ? EditCPFECF : e.campo() == QLatin1String("apelido") ? EditApelido
                        : e.campo() == QLatin1String("programado")                                        ? EditProgramado
                                                                                                           : nullptr;
        if (foco) PageControl1->setCurrentIndex(0);
        MostrarErroVarejo(e, foco);
        return false;
    } catch (const Excecao &e) {
        MostrarErroVarejo(e);
        return false;
    }
    EmEdicao = false;
    m_alterando = false;
    mostrarPedido();
    MemoCortes->setPlainText(r.cortes);
    MemoCortes->setVisible(!r.cortes.isEmpty());
    if (!r.barraStatus.isEmpty()) StatusBar1->definirTextoPainel(0, r.barraStatus);
    for (const QString &m : r.mensagens) MostrarMensagem(m, tmInformacao);
    if (r.faturado) {
        UltimoPedidoFinalizado = r.pedido;
        if (Politica.efetivaNoLocal) carregarEfetivacao();
    }
    if (!Politica.efetivaNoLocal || !r.faturado) PageControl1->setCurrentIndex(0);
    atualizarBotoes();
    return true;
}

void TFormPVvarejo::carregarEfetivacao()
{
    const bool abertas = CarregarEfetivacaoVarejo(Efetivacao, NotaParcelasAbertasVarejo(UltimoPedidoFinalizado, Pedido.empresa), Pedido.empresa);
    // the instalments' columns; the debtor, the account and the keys stay hidden
    m_modeloParcelas->definirColunas({{QStringLiteral("check"), QStringLiteral(" ")},
                                      {QStringLiteral("cprpgdvenc"), QStringLiteral("D.Venc"), 0, {}, true},
                                      {QStringLiteral("cprdocnum"), QStringLiteral("Nota Fiscal"), 0, {}, true},
                                      {QStringLiteral("cprpgtccod"), QStringLiteral("Cob.")},
                                      {QStringLiteral("tcdes"), QStringLiteral("Cobrança"), 0, {}, true},
                                      {QStringLiteral("cprpgdpag"), QStringLiteral("Dt. Pag.")},
                                      {QStringLiteral("cprpgv"), QStringLiteral("Valor"), 0, {}, true},
                                      {QStringLiteral("cprpgnumdoc"), QStringLiteral("Núm. Doc")},
                                      {QStringLiteral("cprpgbancod"), QStringLiteral("Banco")},
                                      {QStringLiteral("cprpgag"), QStringLiteral("Agência")},
                                      {QStringLiteral("cprpgcc"), QStringLiteral("Conta. Corr.")},
                                      {QStringLiteral("cprpgnn"), QStringLiteral("Nosso Num.")}});
    // nothing marked: the first title marks every instalment
    m_marcarTodas = true;
    if (abertas) m_modeloParcelas->definirTituloColuna(0, QString());
    tbGravarEf->setEnabled(abertas);
    EditValorPago->setEnabled(abertas);
    DBGridCPRPG->setEnabled(abertas);
    DBGridDoc->setEnabled(abertas);
    tbInserirDoc->setEnabled(abertas);
    mostrarTotaisDocumentos();
    if (!abertas) return;
    // the documents' charge type and bank are code cells: a code typed is described, a blank
    // or an unknown code opens its list (the fields are new on every opening)
    // the instalments' charge type too, described into its name
    if (!m_lookupParcelas) m_lookupParcelas = std::make_unique<TCriadorLookupGrid>(DBGridCPRPG);
    m_lookupParcelas->Colunas.clear();
    if (TCampo *nome = Efetivacao.Parcelas.Q.localizarCampo(QStringLiteral("tcdes")))
        for (int c = 0; c < m_modeloParcelas->columnCount(); ++c)
            if (m_modeloParcelas->headerData(c, Qt::Horizontal, PapelNomeCampo).toString() == QLatin1String("cprpgtccod"))
                AdicionarPesquisaCodigoEfetivacao(*m_lookupParcelas, c, *nome, CodigoCobranca);
    if (!m_lookupDocumentos) m_lookupDocumentos = std::make_unique<TCriadorLookupGrid>(DBGridDoc);
    m_lookupDocumentos->Colunas.clear();
    TDataSet &d = Efetivacao.Documentos;
    AdicionarPesquisaCodigoEfetivacao(*m_lookupDocumentos, ColunaDocumentoVarejo::Cobranca, d.campo(QStringLiteral("cobranca")), CodigoCobranca);
    AdicionarPesquisaCodigoEfetivacao(*m_lookupDocumentos, ColunaDocumentoVarejo::Banco, d.campo(QStringLiteral("banco")), CodigoBanco);
    EditValorAtendido->setText(Pedido.atendido().paraTextoBR(4));
    PageControl1->setCurrentIndex(2);
    (EditCxCod->text().trimmed().isEmpty() ? EditCxCod : EditValorPago)->setFocus();
}

bool TFormPVvarejo::Efetivar()
{
    if (!exigirDireito(TDireito::Gravar)) return false;
    if (!tbGravarEf->isEnabled()) return false;
    if (Efetivacao.QuantidadeDocumentos() == 0 && MostrarMensagem(QStringLiteral("Deseja efetivar estas parcelas?"), tmConfirmacao) != mrYes) return false;
    try {
        EfetivarParcelasVarejo(Efetivacao, CodigoVarejo(EditCxCod), Conf, ImpressoraFiscalAtual());
    } catch (const Excecao &e) {
        MostrarErroVarejo(e);
        return false;
    }
    carregarEfetivacao();
    return true;
}

void TFormPVvarejo::ReducaoZ()
{
    if (MostrarMensagem(QStringLiteral("A Redução Z impossibilitará novas impressões\rde Cupons Fiscais nas próximas 12Horas!\r\rContinuar ?"),
                        tmConfirmacao)
        != mrYes)
        return;
    if (VerificarRetornoBematech(ImpressoraFiscalAtual().ReducaoZ(QString(), QString()))) StatusImpressoraMFD(MemoRetornoECF);
}

void TFormPVvarejo::LeituraX()
{
    if (VerificarRetornoBematech(ImpressoraFiscalAtual().LeituraX())) StatusImpressoraMFD(MemoRetornoECF);
}

void TFormPVvarejo::Cat52()
{
    TFormCat52 dialogo(ImpressoraFiscalAtual(), this);
    dialogo.exec();
}

void TFormPVvarejo::Imprimir()
{
    if (Pedido.pedido <= 0 || EmEdicao) {
        MostrarMensagem(QStringLiteral("Nestas condições não há o que ser impresso."), tmInformacao);
        return;
    }
    QString tipo;
    if (!EscolherTipoImpressora(tipo, this)) return;
    const QString plano = ValorTexto(SelecionarValor(QStringLiteral("select plpgdes from plpg where plpgcod = :0"), Pedido.plano));
    try {
        if (tipo == QLatin1String("MATRICIAL")) {
            const QString destino = EscolherImpressora();
            if (!destino.isEmpty()) ImprimirPedidoTexto(destino, Pedido.pedido, Pedido.empresa, plano);
        } else {
            ImprimirPedidoRAV(Pedido.pedido, plano);
        }
    } catch (const Excecao &e) {
        MostrarErroVarejo(e);
    }
}

bool TFormPVvarejo::CarregarPedido(int pedido)
{
    try {
        Pedido = CarregarPedidoVarejo(pedido, EmpresaAtual);
    } catch (const Excecao &e) {
        MostrarErroVarejo(e);
        return false;
    }
    EmEdicao = false;
    m_alterando = false;
    // an order that holds stock is an approved one; the others were quotations
    const bool reserva = StatusReservaEstoque(Pedido.statusAntes);
    rbAprovado->setChecked(reserva);
    rbOrcamento->setChecked(!reserva);
    Pedido.orcamento = !reserva;
    MemoCortes->clear();
    MemoCortes->hide();
    mostrarPedido();
    EditDescPerc->setText(Pedido.subtotal() > Decimal()
                              ? (Decimal(100) - Pedido.atendido() / Pedido.subtotal() * Decimal(100)).arredondado(0).paraTextoBR(0)
                              : QStringLiteral("0"));
    atualizarBotoes();
    return true;
}

bool TFormPVvarejo::Buscar()
{
    if (EmEdicao) return false;
    TDataSet escolhido(QStringLiteral("select pvcod, pvempparcod from pv where pvcod = :0 and pvempparcod = :1"));
    TFonteDados fonte(&escolhido);
    if (!PesquisarReabrir(sqlBusca(), &fonte) || !escolhido.ativo() || escolhido.vazio()) return false;
    if (!CarregarPedido(escolhido.campo(QStringLiteral("pvcod")).inteiro())) return false;
    pedidoBuscado();
    return true;
}

bool TFormPVvarejo::Alterar()
{
    if (!exigirDireito(TDireito::Alterar)) return false;
    if (EmEdicao || Pedido.pedido <= 0) return false;
    try {
        IniciarAlteracaoVarejo(Pedido);
    } catch (const Excecao &e) {
        if (!e.mensagem().isEmpty()) MostrarMensagem(e.mensagem(), tmInformacao);
        return false;
    }
    EmEdicao = true;
    m_alterando = true;
    PageControl1->setCurrentIndex(0);
    atualizarBotoes();
    return true;
}

void TFormPVvarejo::Cancelar()
{
    if (!EmEdicao) return;
    const int pedido = Pedido.pedido;
    if (m_alterando) EncerrarAlteracaoVarejo(pedido);
    EmEdicao = false;
    m_alterando = false;
    if (pedido > 0) {
        CarregarPedido(pedido);
    } else {
        Pedido = TPedidoVarejo();
        mostrarPedido();
        atualizarBotoes();
    }
}

bool TFormPVvarejo::Excluir()
{
    if (!exigirDireito(TDireito::Excluir)) return false;
    if (EmEdicao || Pedido.pedido <= 0) return false;
    const QString outro = OutroUsuarioEditandoVarejo(Pedido.pedido);
    if (!outro.isEmpty()) {
        MostrarMensagem(QStringLiteral("Exclusão Rejeitada. Pedido está sendo manipulado pelo usuário :") + outro + QStringLiteral("!"), tmInformacao);
        return false;
    }
    if (!ConfirmarExclusao(this, QStringLiteral("formpv"), {Pedido.empresa, Pedido.pedido})) return false;
    Pedido = TPedidoVarejo();
    mostrarPedido();
    atualizarBotoes();
    return true;
}

bool TFormPVvarejo::InserirDocumento()
{
    if (!exigirDireito(TDireito::Gravar)) return false;
    if (!tbGravarEf->isEnabled()) return false;
    try {
        Efetivacao.NovoDocumento();
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmInformacao);
        return false;
    }
    mostrarTotaisDocumentos();
    DBGridDoc->setFocus();
    return true;
}

void TFormPVvarejo::mostrarTotaisDocumentos()
{
    const TPaineisEfetivacao p = PaineisEfetivacao(Efetivacao);
    StatusBar2->setText(p.parcelas);
    StatusBar3->setText(p.documentos);
    StatusBar4->setText(p.diferencas);
}

void TFormPVvarejo::MarcarParcela(int linha)
{
    if (!Efetivacao.Carregado() || !DBGridCPRPG->isEnabled()) return;
    if (!Efetivacao.Parcelas.Q.irParaPosicao(linha)) return;
    try {
        Efetivacao.MarcarDesmarcar();
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
    mostrarTotaisDocumentos();
}

void TFormPVvarejo::MarcarTodasParcelas()
{
    if (!Efetivacao.Carregado() || !DBGridCPRPG->isEnabled()) return;
    try {
        Efetivacao.MarcarTodos(m_marcarTodas);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
    m_modeloParcelas->definirTituloColuna(0, m_marcarTodas ? QStringLiteral("X") : QString());
    m_marcarTodas = !m_marcarTodas;
    mostrarTotaisDocumentos();
}


void TFormPVvarejo::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape && EmEdicao) {
        if (MostrarMensagem(QStringLiteral("Deseja cancelar as alterações?"), tmConfirmacao) == mrYes) Cancelar();
        return;
    }
    if (e->key() == Qt::Key_Insert && PageControl1->currentIndex() == 2) {
        InserirDocumento();
        return;
    }
    // Ctrl+Left and Ctrl+Right move between the tabs shown
    if ((e->key() == Qt::Key_Left || e->key() == Qt::Key_Right) && (e->modifiers() & Qt::ControlModifier)) {
        const int passo = e->key() == Qt::Key_Left ? -1 : 1;
        for (int i = PageControl1->currentIndex() + passo; i >= 0 && i < PageControl1->count(); i += passo)
            if (PageControl1->isTabVisible(i) && PageControl1->isTabEnabled(i)) {
                PageControl1->setCurrentIndex(i);
                break;
            }
        return;
    }
    QWidget::keyPressEvent(e);
}

void TFormPVvarejo::closeEvent(QCloseEvent *e)
{
    // an order being typed: the save question; Cancel, or a save that fails, keeps the window
    if (EmEdicao) {
        const int resposta = MostrarMensagem(QStringLiteral("Deseja salvar alterações antes de sair?"), tmGravacao);
        if (resposta == mrYes) {
            if (!Gravar()) {
                e->ignore();
                return;
            }
        } else if (resposta == mrNo) {
            Cancelar();
        } else {
            e->ignore();
            return;
        }
    }
    if (m_alterando) EncerrarAlteracaoVarejo(Pedido.pedido);
    m_alterando = false;
    QWidget::closeEvent(e);
}

bool TFormPVvarejo::ListarCodigo(QLineEdit *codigo)
{
    const std::pair<QLineEdit *, const char *> campos[] = {{EditRCA, "rca"},     {EditCliente, "cliente"},   {EditCobranca, "cobranca"},
                                                           {EditPlano, "plano"}, {EditOperacao, "operacao"}, {EditCxCod, "caixa"}};
    const std::pair<QLineEdit *, QLineEdit *> descricoes[] = {{EditRCA, EditRCADes},     {EditCliente, EditCliDes},     {EditCobranca, EditTCDes},
                                                              {EditPlano, EditCPDes},    {EditOperacao, EditOPNFDes}, {EditCxCod, EditCxDes}};
    QString campo;
    QLineEdit *descricao = nullptr;
    for (const auto &[e, c] : campos)
        if (e == codigo) campo = QLatin1String(c);
    for (const auto &[e, d] : descricoes)
        if (e == codigo) descricao = d;
    if (campo.isEmpty() || codigo->isReadOnly() || (!EmEdicao && codigo != EditCxCod)) return false;
    // the charge types and the plans are the customer's
    if ((campo == QLatin1String("cobranca") || campo == QLatin1String("plano")) && CodigoVarejo(EditCliente) <= 0) {
        MostrarMensagem(QStringLiteral("Informe o cliente"), tmAdvertencia);
        codigo->clear();
        EditCliente->setFocus();
        return false;
    }
    // the fiscal-printer order lists consumers only
    TPedidoVarejo digitado = Pedido;
    digitado.cliente = CodigoVarejo(EditCliente);
    TListaCodigoVarejo lista = ListaCodigoVarejo(campo, digitado, Conf);
    if (Politica.cupomFiscal && campo == QLatin1String("cliente")) lista = {SQLListaCodigoVarejo(QStringLiteral("consumidor")), {}};
    if (campo == QLatin1String("cliente") && !Politica.cupomFiscal) {
        // the blocked customers in red
        if (!PesquisarCodigoDestacando(nullptr, {codigo}, {descricao}, lista.sql, true, true, QStringLiteral("clibloq"), QStringLiteral("S"), Qt::red, true,
                                       lista.parametros))
            return false;
    } else if (!PesquisarCodigo(nullptr, {codigo}, {descricao}, lista.sql, true, true, true, lista.parametros)) {
        return false;
    }
    if (codigo == EditPlano && !ValidarPlano()) return false;
    if (codigo == EditCxCod) {
        Pedido.caixa = CodigoVarejo(EditCxCod);
    } else {
        lerCabecalho();
    }
    mostrarDescricoes();
    // an operation chosen that needs no state: with the header complete the items come next
    if (codigo == EditOperacao && !VerificarOperacaoUFVarejo(Pedido) && ValidarCabecalho()) {
        PageControl1->setCurrentIndex(1);
        if (EditCodPro->isEnabled()) EditCodPro->setFocus();
    }
    return true;
}

bool TFormPVvarejo::bbRCAClick() { return ListarCodigo(EditRCA); }

bool TFormPVvarejo::ValidarCabecalho()
{
    lerCabecalho();
    try {
        ValidarCabecalhoVarejo(Pedido, !Politica.cupomFiscal);
    } catch (const ErroPVVarejo &e) {
        const std::pair<const char *, QLineEdit *> focos[] = {{"rca", EditRCA},     {"cliente", EditCliente},   {"cobranca", EditCobranca},
                                                             {"programado", EditProgramado}, {"plano", EditPlano}, {"operacao", EditOperacao}};
        QWidget *foco = nullptr;
        for (const auto &[campo, edit] : focos)
            if (e.campo() == QLatin1String(campo)) foco = edit;
        PageControl1->setCurrentIndex(0);
        MostrarErroVarejo(e, foco);
        return false;
    }
    return true;
}

bool TFormPVvarejo::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::FocusIn) {
        if (objeto == EditCodPro) {
            m_codigoLembrado = EditCodPro->text().trimmed();
            m_descricaoLembrada = EditProDes->text();
            m_embalagemLembrada = EditEmb->text();
        }
        if (objeto == EditDescValor) m_valorDescontoAnterior = EditDescValor->text();
        if (objeto == EditDescPerc) m_percentualDescontoAnterior = EditDescPerc->text();
    }
    if (evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(evento)->key();
        // space on the instalments toggles the current row's mark
        if (objeto == DBGridCPRPG && tecla == Qt::Key_Space) {
            MarcarParcela(DBGridCPRPG->currentIndex().row());
            return true;
        }
        if (objeto == EditDescPerc && (tecla == Qt::Key_Return || tecla == Qt::Key_Enter)) {
            focusNextChild();
            return true;
        }
        if (objeto == EditDescValor) {
            if (tecla != Qt::Key_Return && tecla != Qt::Key_Enter) return QWidget::eventFilter(objeto, evento);
            if (!EmEdicao || ValidarCabecalho()) focusNextChild();
            return true;
        }
        if (objeto == EditCodPro) {
            if (tecla == Qt::Key_Down) {
                bbsetaClick();
                return true;
            }
            if (tecla == Qt::Key_Space) {
                bbProClick();
                return true;
            }
            return QWidget::eventFilter(objeto, evento);
        }
        if ((tecla == Qt::Key_Space || tecla == Qt::Key_F2) && qobject_cast<QLineEdit *>(objeto)) {
            ListarCodigo(static_cast<QLineEdit *>(objeto));
            return true;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}
