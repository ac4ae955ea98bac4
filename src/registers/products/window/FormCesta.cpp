/*
 * Edits a basic-basket kit in memory and stores it as a whole: the handlers change Cesta, mostrar
 * redraws the screen from it, and tbGravarClick hands it to ServicoCesta::Salvar. Two values
 * decide what the user may do: m_editando, and Cesta.procod, which is above zero for a stored kit;
 * atualizarEstado turns both into enabled buttons and fields. An item goes from EditProCod, where
 * TratarItemNoPedido catches a product already in the kit, to EditQt, where Enter calls
 * GravarItem. AbrirCesta leads back to plain viewing after a save or a cancelled change.
 */
#include "registers/products/window/FormCesta.h"

#include "framework/core/Aplicacao.h"
#include "framework/core/Excecao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/crud/PerguntaRegistroExistente.h"
#include "framework/data/FormatoCampo.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/input/CompCtrl.h"
#include "framework/output/ImpressaoListagem.h"
#include "framework/input/RotinaTecla.h"
#include "framework/input/TratamentoTeclas.h"
#include "framework/search/CriadorLookup.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/session/Sessao.h"
#include "framework/business/ExpressoesEstoque.h"
#include "registers/products/records/ServicoProduto.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Items: resale products ('RE') of the company with a brand and a principal packaging; the
// company is bound after the code or pattern.
const QString kDescricaoItemCesta = QStringLiteral(
    "select prodes from pro join est on estprocod = procod join app on appcod = estappcod and appsigla = 'RE' "
    "join marcas on marcascod = promarcascod join uve on uveprocod = procod and uvetipo = 'P' where procod = :0 and estempparcod = :1");
// The pattern is :0 and the company :1, the same order as in the description query, so one list of
// extra parameters serves both. The joins are inner ones: a product without a brand or without a
// 'P' packaging is not listed.
const QString kListaItemCesta = QStringLiteral(
    "select procod as Código, cast(left(prodes, 100) as varchar(100)) as Descrição, uvedes as Embalagem, "
    "trunc(") + ExpressaoEstoqueVenda() + QStringLiteral(") as Estoque, uveun as Un, uvemult as Mult "
    "from pro join est on estprocod = procod join app on appcod = estappcod and appsigla = 'RE' "
    "join marcas on marcascod = promarcascod join uve on uveprocod = procod and uvetipo = 'P' where prodes like :0 and estempparcod = :1 "
    "order by prodes");

} // namespace

TFormCesta::TFormCesta(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormCesta"));
    setWindowTitle(QStringLiteral("Manutenção de Cesta Básica"));
    definirKeyPreview(true);
    auto *l = new QVBoxLayout(corpo());
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(CriarBarraCadastro(this, {BotaoNovo, BotaoAlterar, BotaoGravar, BotaoExcluir, BotaoBuscar, {"tbListagem", "&Listar", "Listagem"},
                                           SeparadorBarra, BotaoSair}));
    LigarBotoesBarra<TFormCesta>(this, {{"tbNovo", &TFormCesta::tbNovoClick},
                                        {"tbAlterar", &TFormCesta::tbAlterarClick},
                                        {"tbGravar", &TFormCesta::tbGravarClick},
                                        {"tbExcluir", &TFormCesta::tbExcluirClick},
                                        {"tbBuscar", &TFormCesta::tbBuscarClick},
                                        {"tbListagem", &TFormCesta::tbListagemClick}});
    // Leaving goes through close(), so the question about unsaved typing is asked here as well.
    if (QToolButton *sair = BotaoBarra(this, QStringLiteral("tbSair"))) connect(sair, &QToolButton::clicked, this, &QWidget::close);
    // closing while typing asks to save first ("Não" gives the typing up)
    declararEdicaoRegistro({.editando = [this] { return m_editando; },
                            .gravar = [this] {
                                // tbGravarClick returns nothing, so success is read from
                                // m_editando: it drops only when AbrirCesta runs after Salvar. A
                                // refused save leaves it true and this answers false.
                                tbGravarClick();
                                return !(m_editando);
                            },
                            .desistir = [this] { tbCancelarClick(); }});
    auto *titulo = new QLabel(QStringLiteral("MONTAGEM CESTA BÁSICA"), corpo());
    titulo->setAlignment(Qt::AlignCenter);
    l->addWidget(titulo);

    auto *topo = new QGridLayout;
    topo->addWidget(new QLabel(QStringLiteral("Descrição"), corpo()), 0, 0);
    EditDescricao = new QLineEdit(corpo());
    EditDescricao->setObjectName(QStringLiteral("DBEdit10"));
    EditDescricao->setMaxLength(254);
    TCompCtrl::Create(EditDescricao)->MaiusculasSemAcento();
    topo->addWidget(EditDescricao, 0, 1);
    PanelCodigo = new QLabel(corpo());
    PanelCodigo->setObjectName(QStringLiteral("PanelCodigo"));
    topo->addWidget(PanelCodigo, 0, 2);
    l->addLayout(topo);

    auto *itens = new QGroupBox(QStringLiteral("Itens da Cesta Básica"), corpo());
    itens->setObjectName(QStringLiteral("GroupBox2"));
    auto *g = new QGridLayout(itens);
    EditProCod = new QLineEdit(itens);
    EditProCod->setObjectName(QStringLiteral("EditProCod"));
    EditProCod->setMaxLength(9);   // the product code's full width
    TCompCtrl::Create(EditProCod)->SomenteNumeros();
    auto *bbPro = new QToolButton(itens);
    bbPro->setObjectName(QStringLiteral("bbPro"));
    bbPro->setText(QStringLiteral("..."));
    EditProDes = new QLineEdit(itens);
    EditProDes->setObjectName(QStringLiteral("EditProDes"));
    EditProDes->setReadOnly(true);
    EditQt = new QLineEdit(itens);
    EditQt->setObjectName(QStringLiteral("EditQt"));
    g->addWidget(new QLabel(QStringLiteral("Produto"), itens), 0, 0);
    g->addWidget(EditProCod, 0, 1);
    g->addWidget(bbPro, 0, 2);
    g->addWidget(EditProDes, 0, 3);
    g->addWidget(new QLabel(QStringLiteral("Qtde"), itens), 0, 4);
    g->addWidget(EditQt, 0, 5);
    DBGridCP = new QTableWidget(itens);
    DBGridCP->setObjectName(QStringLiteral("DBGridCP"));
    DBGridCP->setColumnCount(3);
    DBGridCP->setHorizontalHeaderLabels({"Código", "Produto", "Qtde"});
    DBGridCP->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGridCP->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->addWidget(DBGridCP, 1, 0, 1, 6);
    g->addWidget(new QLabel(QStringLiteral("Núm.Itens"), itens), 2, 4);
    EditNumItens = new QLineEdit(itens);
    EditNumItens->setObjectName(QStringLiteral("EditNumItens"));
    EditNumItens->setReadOnly(true);
    g->addWidget(EditNumItens, 2, 5);
    l->addWidget(itens, 1);

    TCriadorLookup *lookup = VincularLookupCodigo(EditProCod, bbPro, kDescricaoItemCesta, kListaItemCesta, {EditProDes});
    // The company takes :1, after the code or pattern in :0. It is read once, when the window is
    // built.
    lookup->ParametrosAdicionais = {EmpresaAtual};
    // editingFinished comes on Enter and on leaving the field, so a product already in the kit is
    // noticed before its quantity is typed.
    connect(EditProCod, &QLineEdit::editingFinished, this, [this] { ExecutarTratandoExcecao([this] { TratarItemNoPedido(); }); });
    DeclararEnterProprio(EditQt);
    InstalarRotinaTecla(EditQt, [this](QChar &t) {
        if (t == u'\r') {
            // A null character swallows the key; Enter here stores the item and does nothing else.
            t = QChar();
            GravarItem();
            return;
        }
        // Digits, comma and backspace pass; any other character is dropped.
        if (!t.isDigit() && t != u',' && t != u'\b') t = QChar();
    });
    connect(DBGridCP, &QTableWidget::cellDoubleClicked, this, [this](int linha, int) {
        // setText does not emit editingFinished, so the question whether to change or remove the
        // item comes when the user leaves the code field. A cell without an item gives null, hence
        // the second test.
        if (m_editando && DBGridCP->item(linha, 0)) {
            EditProCod->setText(DBGridCP->item(linha, 0)->text());
            EditProCod->setFocus();
        }
    });
    atualizarEstado();
}

// Escape while editing is consumed before the question is asked, so a "Não" leaves the window and
// the typing as they were. In plain viewing the key goes on to the base form.
void TFormCesta::FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift)
{
    if (tecla == Qt::Key_Escape && m_editando) {
        tecla = 0;
        if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) == mrYes) tbCancelarClick();
        return;
    }
    TFormBase::FormKeyDown(sender, tecla, shift);
}

void TFormCesta::FormClose(QObject *sender, TAcaoFechar &acao)
{
    // the typing was saved or given up by the leaving question
    TFormBase::FormClose(sender, acao);
}

// Must run after each change of m_editando or Cesta.procod. A new kit (editing, no code) has only
// tbGravar enabled of the five buttons handled here; a stored kit being viewed has the other four.
// The handlers test the state again themselves, since they are public and can be called without
// the button.
void TFormCesta::atualizarEstado()
{
    const auto habilitar = [this](const char *b, bool h) {
        if (QToolButton *t = BotaoBarra(this, QString::fromLatin1(b))) t->setEnabled(h);
    };
    habilitar("tbNovo", !m_editando);
    habilitar("tbAlterar", !m_editando && Cesta.procod > 0);
    habilitar("tbGravar", m_editando);
    habilitar("tbExcluir", !m_editando && Cesta.procod > 0);
    habilitar("tbBuscar", !m_editando);
    EditDescricao->setReadOnly(!m_editando);
    // bbPro is a local of the constructor and has no member, so it is looked up by its object
    // name.
    for (QWidget *w : {static_cast<QWidget *>(EditProCod), static_cast<QWidget *>(EditQt), findChild<QWidget *>(QStringLiteral("bbPro"))})
        if (w) w->setEnabled(m_editando);
}

// Redraws everything from Cesta, the description edit included, so text typed there but not yet
// copied to Cesta.prodes is replaced. The items hold only code and quantity; each row reads its
// product's description from the database.
void TFormCesta::mostrar()
{
    PanelCodigo->setText(Cesta.procod > 0 ? QString::number(Cesta.procod) : QString());
    EditDescricao->setText(Cesta.prodes);
    DBGridCP->setRowCount(int(Cesta.itens.size()));
    for (int i = 0; i < Cesta.itens.size(); ++i) {
        const ItemCesta &item = Cesta.itens[i];
        DBGridCP->setItem(i, 0, new QTableWidgetItem(QString::number(item.procod)));
        DBGridCP->setItem(i, 1, new QTableWidgetItem(ValorTexto(SelecionarValor(QStringLiteral("select prodes from pro where procod = :0"),
                                                                                 item.procod))));
        DBGridCP->setItem(i, 2, new QTableWidgetItem(FormatarNumero(QStringLiteral("#,##0"), item.qtde)));
    }
    // This counts the rows, not the units: two items with quantities 3 and 5 show 2.
    EditNumItens->setText(FormatarNumero(QStringLiteral("#,##0"), Decimal(int(Cesta.itens.size()))));
    atualizarEstado();
}

// Empties only the entry fields of the item; Cesta and the grid stay as they are.
void TFormCesta::limparPainel()
{
    EditProCod->clear();
    EditProDes->clear();
    EditQt->clear();
}

void TFormCesta::AbrirCesta(int procod)
{
    // Abrir comes first: if it throws, Cesta and m_editando keep their values. The flag drops
    // before mostrar, because mostrar ends in atualizarEstado, which reads it.
    Cesta = ServicoCesta::Abrir(procod);
    m_editando = false;
    mostrar();
}

void TFormCesta::tbNovoClick()
{
    if (!exigirDireito(TDireito::Incluir)) return;
    // The previous kit is replaced as a whole, so none of its items or its code can reach the new
    // one.
    Cesta = CestaBasica();
    m_editando = true;
    limparPainel();
    mostrar();
    EditDescricao->setFocus();
}

void TFormCesta::tbAlterarClick()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    if (Cesta.procod <= 0) return;
    // The kit is already on the screen, so only the controls are unlocked. From here on items
    // change in Cesta alone, and the database keeps the old kit until the save.
    m_editando = true;
    atualizarEstado();
}

void TFormCesta::tbCancelarClick()
{
    m_editando = false;
    limparPainel();
    // Items were changed directly in Cesta, so a stored kit is read again from the database to
    // undo them. A kit never saved has nothing to read and goes back to an empty one.
    if (Cesta.procod > 0) AbrirCesta(Cesta.procod);
    else {
        Cesta = CestaBasica();
        mostrar();
    }
}

// Runs when the code field is left. A product not yet in the kit passes silently and waits for its
// quantity; one already there brings the question to change or remove it.
void TFormCesta::TratarItemNoPedido()
{
    if (!m_editando) return;
    const int codigo = EditProCod->text().trimmed().toInt();
    int indice = -1;
    for (int i = 0; i < Cesta.itens.size(); ++i)
        if (Cesta.itens[i].procod == codigo) indice = i;
    // An empty field gives 0 through toInt and ends here too.
    if (codigo <= 0 || indice < 0) return;
    const QString resposta = PerguntarRegistroExistente();
    if (resposta == QLatin1String("mrAlterar")) {
        EditQt->setText(FormatarNumero(QStringLiteral("#0"), Cesta.itens[indice].qtde));
        // Only the quantity is brought back; the item itself changes when Enter calls GravarItem.
        EditQt->setFocus();
    } else if (resposta == QLatin1String("mrExcluir")) {
        Cesta.itens.removeAt(indice);
        limparPainel();
        mostrar();
    } else {
        // With any other answer the item stays untouched and the typed code is dropped.
        limparPainel();
    }
}

// Adds or changes one item in Cesta, without writing to the database. The checks run before the
// first change, so a refused code or quantity leaves the kit as it was.
void TFormCesta::GravarItem()
{
    if (!m_editando) return;
    const int codigo = EditProCod->text().trimmed().toInt();
    if (codigo <= 0) {
        MostrarMensagem(QStringLiteral("Informe o produto"), tmAdvertencia);
        EditProCod->setFocus();
        return;
    }
    Decimal qtde;
    try {
        // LerQuantidade refuses a bad quantity by throwing; its message is shown and the focus
        // returns to the quantity.
        qtde = ServicoCesta::LerQuantidade(EditQt->text());
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        EditQt->setFocus();
        return;
    }
    // A number may be typed that is no valid item, so the code is checked here again; an empty
    // description means it was not found.
    if (ServicoCesta::DescricaoItem(codigo).isEmpty()) {
        MostrarMensagem(QStringLiteral("Informe o produto"), tmAdvertencia);
        EditProCod->setFocus();
        return;
    }
    bool achou = false;
    for (ItemCesta &i : Cesta.itens)
        if (i.procod == codigo) {
            // The typed quantity replaces the old one and is not added to it: an item with 2 that
            // gets 5 ends with 5, and the product keeps a single row.
            i.qtde = qtde;
            achou = true;
        }
    if (!achou) Cesta.itens << ItemCesta{codigo, qtde};
    // mostrar below rewrites the description edit from Cesta, so the text typed so far is kept
    // first.
    Cesta.prodes = EditDescricao->text();
    limparPainel();
    mostrar();
    EditProCod->setFocus();
}

void TFormCesta::tbGravarClick()
{
    // The right depends on what the save does: a stored kit needs Alterar, a new one Incluir.
    if (!exigirDireito(Cesta.procod > 0 ? TDireito::Alterar : TDireito::Incluir)) return;
    if (!m_editando) return;
    if (Cesta.itens.isEmpty()) {
        MostrarMensagem(QStringLiteral("Cesta não possui itens!"), tmAdvertencia);
        return;
    }
    Cesta.prodes = EditDescricao->text().trimmed();
    if (Cesta.prodes.isEmpty()) {
        MostrarMensagem(QStringLiteral("Informe a descrição da cesta básica!"), tmAdvertencia);
        EditDescricao->setFocus();
        return;
    }
    try {
        // On failure the method returns with m_editando still true, so the typing stays on the
        // screen and can be saved again.
        ServicoCesta::Salvar(Cesta);
    } catch (const std::exception &e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    // Reads the stored kit back and ends the editing. For a new kit this relies on Salvar having
    // put the new code into Cesta.procod.
    AbrirCesta(Cesta.procod);
}

void TFormCesta::tbExcluirClick()
{
    if (!exigirDireito(TDireito::Excluir)) return;
    if (m_editando || Cesta.procod <= 0) return;
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja excluir a Cesta\r\n") + Cesta.prodes + QStringLiteral("?"), tmConfirmacao) != mrYes)
        return;
    try {
        // A kit is itself a product, so the product service deletes it. If it refuses, the kit
        // stays open; the screen is emptied only after success.
        ServicoProduto::Excluir(Cesta.procod);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmInformacao);
        return;
    }
    Cesta = CestaBasica();
    mostrar();
}

void TFormCesta::tbBuscarClick()
{
    if (m_editando) return;
    ExecutarTratandoExcecao([this] {
        // Never shown: it only receives the code chosen in the search. Cancelling leaves it empty,
        // and the test for a code above zero skips the opening.
        QLineEdit codigo;
        // the logged company is a number of the session, never typed
        const QString sql = QStringLiteral("select procod, prodes from pro join est on estprocod = procod and estempparcod = %1 "
                                           "join app on appcod = estappcod and appsigla = 'CB' where prodes like :0 order by prodes")
                                .arg(EmpresaAtual);
        if (PesquisarCodigoSemFonte({&codigo}, {}, sql, false) && codigo.text().toInt() > 0) AbrirCesta(codigo.text().toInt());
    });
}

void TFormCesta::tbListagemClick()
{
    ExecutarTratandoExcecao([] {
        ImprimirListagem(nullptr, QStringLiteral("Cestas"), QStringLiteral("select cesta_id,cesta_descricao from cesta order by cesta_descricao"));
    });
}
