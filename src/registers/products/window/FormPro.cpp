/*
 * Fills, reads and drives the product window, while the product and its edit state live in Edicao.
 * mostrar copies Edicao.produto into the controls, lerTela copies them back just before
 * Edicao.Gravar, and atualizarEstado enables buttons and fields by the state. Controls are found
 * by name in m_controles, and those usable only while editing are also kept in m_somenteEdicao, so
 * a field needs the same name where it is built, shown and read. A save refused with
 * ExcecaoCampoProduto carries a field name, which focarCampo turns into a page and a focused
 * control.
 */
#include "registers/products/window/FormPro.h"
#include "registers/products/window/BuscaRapidaProduto.h"
#include "registers/products/window/CodigoFocadoProduto.h"

#include "framework/crud/ExclusaoRegistro.h"
#include "framework/core/Aplicacao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/crud/PerguntaRegistroExistente.h"
#include "framework/data/DataSet.h"
#include "framework/data/FormatoCampo.h"
#include "framework/data/FonteDados.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/input/CompCtrl.h"
#include "framework/output/ImpressaoListagem.h"
#include "framework/input/RotinaTecla.h"
#include "framework/input/TratamentoTeclas.h"
#include "framework/search/CriadorLookup.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/session/PermissoesMenu.h"
#include "framework/session/Sessao.h"
#include "framework/text/TextoParaValor.h"
#include "registers/products/classification/CriadorLookUpDepartamentalizacao.h"
#include "registers/products/window/CodigosLivresProduto.h"
#include "registers/products/records/ServicoSalvarImagemProduto.h"
#include "registers/products/window/FrameConsultaProdutos.h"
#include "registers/products/window/FrameFormProConsultaExtratoMovimentacao.h"
#include "registers/products/window/GrupoUltimasEntradas.h"
#include "registers/products/window/ImagemProduto.h"
#include "registers/products/window/LookupsProduto.h"
#include "shell/DespachoRotinas.h"
#include "shell/MenuClassico.h"
#include "shell/ModeloPrivAcaoUsuario.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {


// Gives the "S" or "N" the product fields hold; a missing check box counts as "N".
QString sn(const QCheckBox *c) { return c && c->isChecked() ? QStringLiteral("S") : QStringLiteral("N"); }

QString FormatarNumero2(const Decimal &v) { return FormatarNumero(QStringLiteral("#,##0.00"), v); }

// Lets mostrar hand the picture frame an empty path when none is set or the file is gone.
bool QFileInfoExiste(const QString &caminho) { return !caminho.trimmed().isEmpty() && QFileInfo::exists(caminho); }

} // namespace

TFormPro::TFormPro(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormPro"));
    setWindowTitle(QStringLiteral("Cadastro de Produtos"));
    // Makes this window reachable through the global pointer; the destructor clears it again.
    FormPro = this;
    definirKeyPreview(true);
    auto *layout = new QVBoxLayout(corpo());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(CriarBarraCadastro(this, {BotaoNovo, BotaoAlterar, BotaoGravar, BotaoExcluir, BotaoBuscar,
                                                {"tbAtualizar", "Atualizar", "Atualiza o registro"}, {"tbListagem", "&Listar", "Listagem"},
                                                {"tbCopiar", "&Duplicar", "Duplica o produto"}, SeparadorBarra, BotaoAjuda, BotaoSair}));
    LigarBotoesBarra<TFormPro>(this, {{"tbNovo", &TFormPro::tbNovoClick},
                                      {"tbAlterar", &TFormPro::tbAlterarClick},
                                      {"tbGravar", &TFormPro::tbGravarClick},
                                      {"tbExcluir", &TFormPro::tbExcluirClick},
                                      {"tbBuscar", &TFormPro::tbBuscarClick},
                                      {"tbAtualizar", &TFormPro::tbAtualizarClick},
                                      {"tbCopiar", &TFormPro::tbCopiarClick},
                                      {"tbListagem", &TFormPro::tbListagemClick}});
    if (QToolButton *sair = BotaoBarra(this, QStringLiteral("tbSair"))) connect(sair, &QToolButton::clicked, this, &QWidget::close);
    // closing while typing asks to save first ("Não" gives the typing up)
    declararEdicaoRegistro({.editando = [this] { return Edicao.editando(); },
                            .gravar = [this] {
                                // tbGravarClick handles its own errors and returns nothing, so
                                // success is read from the state: after a refused save Edicao is
                                // still editing.
                                tbGravarClick();
                                return !(Edicao.editando());
                            },
                            .desistir = [this] { tbCancelarClick(); }});
    // duplicating makes a new product
    protegerAcao(BotaoBarra(this, QStringLiteral("tbCopiar")), TDireito::Incluir);

    auto *titulo = new QLabel(QStringLiteral("PRODUTO [v24.05.22.01]"), corpo());
    titulo->setObjectName(QStringLiteral("PanelTitulo"));
    titulo->setAlignment(Qt::AlignCenter);
    layout->addWidget(titulo);
    // The header adds itself to the layout of corpo(), so that layout must already exist, and the
    // position of this call puts it between the title and the pages.
    criarCabecalho(corpo());
    PageControl = new QTabWidget(corpo());
    PageControl->setObjectName(QStringLiteral("PageControl"));
    layout->addWidget(PageControl, 1);
    // The pages are built before the cost groups are hidden and before atualizarEstado walks
    // m_somenteEdicao, so that both reach the controls created here.
    criarPaginaProduto();
    criarPaginaFornecedor();
    criarPaginaEstoque();
    criarPaginaTributacao();
    criarPaginaCesta();
    criarPaginaLotes();
    criarPaginasDesagregacaoConversao();
    criarPaginaConsulta();
    criarPaginaExtrato();
    criarPaginaExtratoLote();

    // leaving the packaging panel or the supplier group clears it (a dialog it opens is no leaving)
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *antigo, QWidget *novo) {
        // Qt passes null when the focus enters or leaves the application, and another window means
        // a dialog; in both cases the typing in the panels is kept.
        if (!antigo || !novo || novo->window() != this || antigo->window() != this) return;
        // Climbs from the widget to its parents until it meets the named group. Meeting fora first
        // counts as outside, although that widget lies within the group: going from a packaging
        // field to GridUVE clears the panel, going to another field of the panel does not.
        const auto dentro = [this](QWidget *w, const QString &grupo, const QWidget *fora) {
            for (; w && w != this; w = w->parentWidget()) {
                if (w == fora) return false;
                if (w->objectName() == grupo) return true;
            }
            return false;
        };
        const QString embalagens = QStringLiteral("GroupBoxEmbalagens"), fornecedores = QStringLiteral("GroupBoxFornecedor");
        if (dentro(antigo, embalagens, GridUVE) && !dentro(novo, embalagens, GridUVE)) LimparPainelEmbalagem();
        if (dentro(antigo, fornecedores, nullptr) && !dentro(novo, fornecedores, nullptr)) LimparPainelFornecedor();
    });

    // Groups with cost figures are hidden from users without that right. It is read once, so a
    // changed right shows in the next window opened.
    const bool custos = ModeloPrivAcaoUsuario::PermitirVerCustoProduto();
    if (GrupoUltimaEntrada) GrupoUltimaEntrada->setVisible(custos);
    if (GrupoUltimas) GrupoUltimas->setVisible(custos);
    if (GrupoCustos) GrupoCustos->setVisible(custos);
    atualizarEstado();
}

TFormPro::~TFormPro()
{
    if (FormPro == this) FormPro = nullptr;
}

// Gives null for an unknown name and for a control that is no line edit, so callers test the
// result.
QLineEdit *TFormPro::edit(const QString &nome) const { return qobject_cast<QLineEdit *>(m_controles.value(nome)); }

// Creates an edit and registers it under its name, which must be unique, since the map holds one
// control per name. A maximum of 0 sets no limit. The edit does not join m_somenteEdicao; whoever
// creates it decides how it is locked.
QLineEdit *TFormPro::novoEdit(QWidget *pai, const QString &nome, int maximo)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(nome);
    if (maximo > 0) e->setMaxLength(maximo);
    m_controles.insert(nome, e);
    return e;
}

QCheckBox *TFormPro::novaMarcacao(QWidget *pai, const QString &nome, const QString &texto)
{
    auto *c = new QCheckBox(texto, pai);
    c->setObjectName(nome);
    m_controles.insert(nome, c);
    // A check box has no read-only mode, so outside editing it is disabled.
    m_somenteEdicao << c;
    return c;
}

// Builds a code field with its list button and description, and registers all of them by name. The
// code and its buttons work only while editing; the description is registered but not added to
// that list.
QLineEdit *TFormPro::novoCodigo(QWidget *pai, const QString &nome, const QString &botao, const QString &descricao,
                                const DefinicaoLookupProduto &definicao)
{
    QLineEdit *codigo = novoEdit(pai, nome, 8);
    TCompCtrl::Create(codigo)->SomenteNumeros();
    const ControlesCodigoProduto c = CriarControlesCodigoProduto(pai, codigo, botao, descricao, definicao);
    m_controles.insert(botao, c.lista);
    m_controles.insert(descricao, c.descricao);
    m_somenteEdicao << codigo << c.lista;
    // Not every lookup has this extra button; without it the pointer is null.
    if (c.mais) {
        m_controles.insert(c.mais->objectName(), c.mais);
        m_somenteEdicao << c.mais;
    }
    return codigo;
}

QLineEdit *TFormPro::novoCodigo(QWidget *pai, const QString &nome, const QString &botao, const QString &descricao, const QString &sqlDescricao,
                                const QString &sqlLista)
{
    // Short form for lookups that need just the two queries; the third member of the definition
    // stays empty.
    return novoCodigo(pai, nome, botao, descricao, DefinicaoLookupProduto{sqlDescricao, sqlLista, {}});
}

void TFormPro::criarCabecalho(QWidget *pai)
{
    auto *caixa = new QWidget(pai);
    auto *g = new QGridLayout(caixa);
    g->setContentsMargins(4, 2, 4, 2);
    g->addWidget(new QLabel(QStringLiteral("Busca Rápida por Cód. Barras"), caixa), 0, 0);
    // no length limit: leaving it shows the barcode searched and the F3 hint
    EditBuscaRapida = novoEdit(caixa, QStringLiteral("EditBuscaRapida"), 0);
    InstalarBuscaRapidaProduto(EditBuscaRapida);
    DeclararEnterProprio(EditBuscaRapida);
    InstalarRotinaTecla(EditBuscaRapida, [this](QChar &t) {
        if (t == u'\r') {
            // The text is taken before the search runs, and the key is swallowed first, so Enter
            // is used up even when the search fails.
            const QString texto = EditBuscaRapida->text().trimmed();
            t = QChar();
            ExecutarTratandoExcecao([&] { EditBuscaRapidaEnter(texto); });
            return;
        }
        if (!t.isDigit() && t != u',' && t != u'\b') t = QChar();
    });
    g->addWidget(EditBuscaRapida, 0, 1);
    PanelCodigo = new QLabel(caixa);
    PanelCodigo->setObjectName(QStringLiteral("PanelCodigo"));
    g->addWidget(new QLabel(QStringLiteral("Código"), caixa), 0, 2);
    g->addWidget(PanelCodigo, 0, 3);
    // The code can be typed only for a new product; in the other states atualizarEstado hides this
    // edit and shows PanelCodigo instead.
    QLineEdit *codigo = novoEdit(caixa, QStringLiteral("DBEditProcod"), 9);
    TCompCtrl::Create(codigo)->SomenteNumeros();
    g->addWidget(codigo, 0, 4);
    // the free codes: gaps in the numbering that no product and no stock row use
    auto *livres = new QToolButton(caixa);
    livres->setObjectName(QStringLiteral("bbProcod"));
    livres->setText(QStringLiteral("..."));
    // Without a focus policy a click leaves the focus in the code edit, so pressing the button
    // does not count as leaving that field.
    livres->setFocusPolicy(Qt::NoFocus);
    m_controles.insert(livres->objectName(), livres);
    g->addWidget(livres, 0, 5);
    // The state is asked at each use, not once, because the same window goes through insertion,
    // editing and viewing.
    LigarCodigosLivresProduto(codigo, livres, [this] { return Edicao.estado() == TEdicaoProduto::Estado::Insercao; });
    const std::pair<const char *, const char *> textos[] = {{"Descrição", "DBEditProdes"}, {"Referência", "DBEditProref"},
                                                            {"Descrição Reduzida", "DBEditProdesreduzida"},
                                                            {"Especificação", "DBEditProespecificacao"}};
    int linha = 1;
    for (const auto &[rotulo, nome] : textos) {
        g->addWidget(new QLabel(QString::fromUtf8(rotulo), caixa), linha, 0);
        // string_view compares the text; comparing two char pointers would compare addresses. The
        // reduced description takes 30 characters, the other three 250.
        QLineEdit *e = novoEdit(caixa, QString::fromLatin1(nome), nome == std::string_view("DBEditProdesreduzida") ? 30 : 250);
        TCompCtrl::Create(e)->MaiusculasSemAcento();
        g->addWidget(e, linha, 1, 1, 4);
        ++linha;
    }
    corpo()->layout()->addWidget(caixa);
}

// ---------------------------------------------------------------- states

void TFormPro::FormShow(QObject *sender)
{
    TFormBase::FormShow(sender);
    // The window may be shown again after being closed, so it starts on the first page and is
    // redrawn from Edicao.
    PageControl->setCurrentIndex(0);
    mostrar();
}

void TFormPro::FormClose(QObject *sender, TAcaoFechar &acao)
{
    // the typing was saved or given up by the leaving question
    TFormBase::FormClose(sender, acao);
}

// Escape while editing is consumed before the question, so a "Não" changes nothing. F3 leads to
// the quick search in any state. Other keys, and Escape while viewing, go to the base form.
void TFormPro::FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift)
{
    if (tecla == Qt::Key_Escape && Edicao.editando()) {
        tecla = 0;
        if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) == mrYes) tbCancelarClick();
        return;
    }
    if (tecla == Qt::Key_F3) {
        tecla = 0;
        EditBuscaRapida->setFocus();
        return;
    }
    TFormBase::FormKeyDown(sender, tecla, shift);
}

// Derives buttons and fields from the state of Edicao and the user's menu rights; it must run
// after each change of state. tbGravar depends on the state alone, since tbGravarClick checks the
// right itself. A product being viewed by a user with only the right to change has tbAlterar
// enabled, while tbExcluir and tbCopiar stay disabled.
void TFormPro::atualizarEstado()
{
    const bool editando = Edicao.editando();
    const bool incluindo = Edicao.estado() == TEdicaoProduto::Estado::Insercao;
    const bool temProduto = Edicao.estado() == TEdicaoProduto::Estado::Consulta;
    // LerPermissoesMenu fills these three through references, under the menu key of this window.
    bool inc = true, alt = true, exc = true;
    LerPermissoesMenu(inc, alt, exc, QString(), QStringLiteral("formpro"));
    const auto habilitar = [this](const char *b, bool h) {
        if (QToolButton *t = BotaoBarra(this, QString::fromLatin1(b))) t->setEnabled(h);
    };
    habilitar("tbNovo", !editando && inc);
    habilitar("tbAlterar", temProduto && alt);
    habilitar("tbGravar", editando);
    habilitar("tbExcluir", temProduto && exc);
    habilitar("tbBuscar", !editando);
    habilitar("tbAtualizar", !editando);
    habilitar("tbCopiar", temProduto && inc);
    for (QWidget *w : m_somenteEdicao) w->setEnabled(editando);
    // These four are made read-only instead of disabled, so their text can still be selected and
    // copied while viewing.
    for (const char *nome : {"DBEditProdes", "DBEditProref", "DBEditProdesreduzida", "DBEditProespecificacao"})
        if (QLineEdit *e = edit(QString::fromLatin1(nome))) e->setReadOnly(!editando);
    // The typed code and the shown code share one place in the header: exactly one of them is
    // visible.
    if (QLineEdit *c = edit(QStringLiteral("DBEditProcod"))) c->setVisible(incluindo);
    if (QWidget *l = m_controles.value(QStringLiteral("bbProcod"))) l->setVisible(incluindo);
    PanelCodigo->setVisible(!incluindo);
}

// ---------------------------------------------------------------- screen and product

void TFormPro::mostrar()
{
    // Set while code, and not the user, fills the controls; it drops again before the final
    // atualizarEstado.
    m_mostrando = true;
    const Produto &p = Edicao.produto;
    // A product without its complete data is shown with default values, and Edicao.produto itself
    // stays unchanged; lerTela creates the missing part when it is needed.
    const DadosCompletosProduto c = p.completo.value_or(DadosCompletosProduto());
    const auto texto = [this](const char *nome, const QString &v) {
        if (QLineEdit *e = edit(QString::fromLatin1(nome))) e->setText(v);
    };
    // Zero means no code and is shown as an empty field. lerTela reads an empty field back as 0,
    // so the value survives the round trip.
    const auto numero = [](int v) { return v > 0 ? QString::number(v) : QString(); };
    PanelCodigo->setText(p.procod > 0 ? QString::number(p.procod) : QString());
    texto("DBEditProcod", p.procod > 0 ? QString::number(p.procod) : QString());
    texto("DBEditProdes", p.prodes);
    texto("DBEditProref", p.proref);
    texto("DBEditProdesreduzida", p.prodesreduzida);
    texto("DBEditProespecificacao", c.proespecificacao);
    texto("DBEditDeppCod", numero(p.prodeppcod));
    texto("DBEditSecpCod", numero(c.prosecpcod));
    texto("DBEditCatCod", numero(c.procatcod));
    texto("DBEditScatCod", numero(c.proscatcod));
    texto("DBEditMarcaCod", numero(p.promarcascod));
    texto("DBEditFamCod", numero(c.profamcod));
    texto("DBEditAppCod", numero(p.estoque.estappcod));
    texto("DBEditCeCod", numero(p.estoque.estcecod));
    texto("DBEditAgrupamento", numero(p.estoque.est_agrupamento));
    texto("DBEditNCM", p.proncm);
    texto("DBEditNCMEx", c.proncmex);
    texto("DBEditCstPisCofins", p.estoque.estcstpiscofinscod);
    texto("DBEditCstIpi", p.estoque.estcstipicod);
    texto("DBEditNatReceita", p.estoque.estnatreceita);
    texto("DBEditGenero", p.estoque.estgenero);
    texto("DBEditRenasem", p.estoque.estrenasem);
    texto("DBEditClassifFiscal", p.estoque.estclassiffiscal);
    texto("DBEditEndResumido", p.estoque.estendresumido);
    texto("DBEditEstMin", FormatarNumero2(p.estoque.estqtdemin));
    texto("DBEditPontoPed", FormatarNumero2(p.estoque.estqtdepontoped));
    texto("DBEditPrazoValidade", numero(c.proqtdiavenc));
    texto("DBEditDeposito", numero(p.estoque.estenddeposito));
    texto("DBEditRua", numero(p.estoque.estendrua));
    texto("DBEditPredio", numero(p.estoque.estendpredio));
    texto("DBEditApto", numero(p.estoque.estendapto));
    texto("DBEditNivel", numero(p.estoque.estendnivel));
    texto("DBEditCEST", c.procest);
    // Zero is shown as empty here as well, and valor in lerTela turns the empty field back into 0.
    const auto valor4 = [](const Decimal &v) { return v == Decimal() ? QString() : FormatarNumero(QStringLiteral("#,##0.0000"), v); };
    texto("DBEditPautaPIS", valor4(p.estoque.estvlpautapis));
    texto("DBEditPautaCOFINS", valor4(p.estoque.estvlpautacofins));
    texto("DBEditPautaICMS", valor4(p.estoque.estvlpautaicms));
    texto("DBEditPautaST", valor4(p.estoque.estvlpautast));
    texto("DBEditPautaICMSNC", valor4(p.estoque.estvlpautaicmsncontrib));
    texto("DBEditAliqIPI", valor4(p.estoque.estaliqipi));
    texto("DBEditPautaIPI", valor4(p.estoque.estvlpautaipi));
    texto("EditArqFoto", c.proarqfoto);
    // Only "S" ticks the box; "N", an empty value or anything else leaves it clear.
    const auto marcar = [this](const char *nome, const QString &v) {
        if (auto *m = qobject_cast<QCheckBox *>(controle(QString::fromLatin1(nome)))) m->setChecked(v == QLatin1String("S"));
    };
    marcar("DBCheckBoxForaLinha", p.estoque.estforalinha);
    marcar("DBCheckBoxForcaVendas", p.estoque.estdispfv);
    marcar("DBCheckBoxVenda", p.estoque.estdispven);
    marcar("DBCheckBoxControleLote", p.estoque.estusacontrolelote);
    marcar("DBCheckBoxBalanca", c.probalanca);
    marcar("DBCheckBoxDebCred", p.estoque.estcalcdebcred);
    marcar("DBCheckBoxAprovCredICMS", p.estoque.estaprovcredicms);
    marcar("DBCheckBoxAprovCredIPI", p.estoque.estaprovcredipi);
    // findData gives -1 for a value not in the list, and qMax turns that into 0, the first choice.
    // lerTela takes over whatever is selected, so the next save stores that first choice.
    if (auto *danfe = qobject_cast<QComboBox *>(controle(QStringLiteral("DBRadioGroupUveNF"))))
        danfe->setCurrentIndex(qMax(0, danfe->findData(c.prouvenf)));
    if (auto *tipo = qobject_cast<QComboBox *>(controle(QStringLiteral("DBRadioGroupTipo"))))
        tipo->setCurrentIndex(qMax(0, tipo->findData(p.protipo)));
    // These stock figures are for display only; lerTela does not read them back.
    const EstoqueLeitura &l = Edicao.estoqueLeitura;
    texto("EditEstqtde", FormatarNumero2(l.estqtde));
    texto("EditEstqtderes", FormatarNumero2(l.estqtderes));
    texto("EditEstqtdebloq", FormatarNumero2(l.estqtdebloq));
    texto("EditEstqtdepend", FormatarNumero2(l.estqtdepend));
    texto("EditQtdeDisp", FormatarNumero2(l.disponivel()));
    texto("EditEstqtdediverg", FormatarNumero2(l.estqtdediverg));
    texto("EditEstqtdecompra", FormatarNumero2(l.estqtdecompra));
    texto("EditCustoReal", FormatarNumero2(l.estcustoreal));
    mostrarEmbalagens();
    mostrarFornecedores();
    mostrarDescricoes();
    // A picture that cannot be loaded must not keep the rest of the product from being shown, so
    // the error ends here.
    try {
        if (FrameImagem) FrameImagem->CarregarImagem(QFileInfoExiste(c.proarqfoto) ? c.proarqfoto : QString());
    } catch (const std::exception &) {
    }
    if (FrameExtrato) FrameExtrato->CodigoProduto = p.procod;
    if (FrameExtratoLote) FrameExtratoLote->CodigoProduto = p.procod;
    // A new product passes 0 even when it already carries a code, because it has no entries of its
    // own yet.
    if (GrupoUltimas) GrupoUltimas->Mostrar(p.novo ? 0 : p.procod);
    texto("EditPercCredICMSBenef", p.estoque.estperccredicmsefetultentr == Decimal() ? QString() : FormatarNumero2(p.estoque.estperccredicmsefetultentr));
    texto("EditVlCredICMSBenef", valor4(p.estoque.estvlcredicmsefetultentr));
    abrirLotes();
    abrirTributacao();
    mostrarItens();
    m_mostrando = false;
    atualizarEstado();
}

void TFormPro::mostrarDescricoes() { MostrarDescricoesLookups(this); }

// The counterpart of mostrar: copies the controls into Edicao.produto just before the save. A
// field added to one of the two belongs in the other too; shown but not read, its typing would be
// lost. Texts are trimmed on the way.
void TFormPro::lerTela()
{
    Produto &p = Edicao.produto;
    // Makes sure the complete data exists before c is bound to it; the reference stays valid as
    // long as p.completo is not assigned again.
    if (!p.completo) p.completo = DadosCompletosProduto();
    DadosCompletosProduto &c = *p.completo;
    const auto texto = [this](const char *nome) {
        const QLineEdit *e = edit(QString::fromLatin1(nome));
        // A control that does not exist reads as empty and therefore overwrites its field with an
        // empty text or 0.
        return e ? e->text().trimmed() : QString();
    };
    const auto inteiro = [&](const char *nome) { return texto(nome).toInt(); };
    const auto valor = [&](const char *nome) {
        const QString t = texto(nome);
        // Empty means 0 and is not handed to the converter.
        return t.isEmpty() ? Decimal(0) : TextoParaValor(t);
    };
    // Only a new product takes its code from the screen; an existing one keeps the key it was
    // loaded with.
    if (Edicao.estado() == TEdicaoProduto::Estado::Insercao) p.procod = inteiro("DBEditProcod");
    p.prodes = texto("DBEditProdes");
    p.proref = texto("DBEditProref");
    p.prodesreduzida = texto("DBEditProdesreduzida");
    c.proespecificacao = texto("DBEditProespecificacao");
    p.prodeppcod = inteiro("DBEditDeppCod");
    c.prosecpcod = inteiro("DBEditSecpCod");
    c.procatcod = inteiro("DBEditCatCod");
    c.proscatcod = inteiro("DBEditScatCod");
    p.promarcascod = inteiro("DBEditMarcaCod");
    c.profamcod = inteiro("DBEditFamCod");
    p.estoque.estappcod = inteiro("DBEditAppCod");
    p.estoque.estcecod = inteiro("DBEditCeCod");
    p.estoque.est_agrupamento = inteiro("DBEditAgrupamento");
    p.proncm = texto("DBEditNCM");
    c.proncmex = texto("DBEditNCMEx");
    p.estoque.estcstpiscofinscod = texto("DBEditCstPisCofins");
    p.estoque.estcstipicod = texto("DBEditCstIpi");
    p.estoque.estnatreceita = texto("DBEditNatReceita");
    p.estoque.estgenero = texto("DBEditGenero");
    p.estoque.estrenasem = texto("DBEditRenasem");
    p.estoque.estclassiffiscal = texto("DBEditClassifFiscal");
    p.estoque.estendresumido = texto("DBEditEndResumido");
    p.estoque.estqtdemin = valor("DBEditEstMin");
    p.estoque.estqtdepontoped = valor("DBEditPontoPed");
    c.proqtdiavenc = inteiro("DBEditPrazoValidade");
    p.estoque.estenddeposito = inteiro("DBEditDeposito");
    p.estoque.estendrua = inteiro("DBEditRua");
    p.estoque.estendpredio = inteiro("DBEditPredio");
    p.estoque.estendapto = inteiro("DBEditApto");
    p.estoque.estendnivel = inteiro("DBEditNivel");
    c.procest = texto("DBEditCEST");
    p.estoque.estvlpautapis = valor("DBEditPautaPIS");
    p.estoque.estvlpautacofins = valor("DBEditPautaCOFINS");
    p.estoque.estvlpautaicms = valor("DBEditPautaICMS");
    p.estoque.estvlpautast = valor("DBEditPautaST");
    p.estoque.estvlpautaicmsncontrib = valor("DBEditPautaICMSNC");
    p.estoque.estaliqipi = valor("DBEditAliqIPI");
    p.estoque.estvlpautaipi = valor("DBEditPautaIPI");
    p.estoque.estperccredicmsefetultentr = valor("EditPercCredICMSBenef");
    p.estoque.estvlcredicmsefetultentr = valor("EditVlCredICMSBenef");
    p.estoque.estaprovcredicms = sn(qobject_cast<QCheckBox *>(controle(QStringLiteral("DBCheckBoxAprovCredICMS"))));
    p.estoque.estaprovcredipi = sn(qobject_cast<QCheckBox *>(controle(QStringLiteral("DBCheckBoxAprovCredIPI"))));
    // Unlike the edits and check boxes, a missing combo leaves the value of the product unchanged.
    // The same holds for the product type at the end.
    if (auto *danfe = qobject_cast<QComboBox *>(controle(QStringLiteral("DBRadioGroupUveNF")))) c.prouvenf = danfe->currentData().toString();
    c.proarqfoto = texto("EditArqFoto");
    p.estoque.estforalinha = sn(qobject_cast<QCheckBox *>(controle(QStringLiteral("DBCheckBoxForaLinha"))));
    p.estoque.estdispfv = sn(qobject_cast<QCheckBox *>(controle(QStringLiteral("DBCheckBoxForcaVendas"))));
    p.estoque.estdispven = sn(qobject_cast<QCheckBox *>(controle(QStringLiteral("DBCheckBoxVenda"))));
    p.estoque.estusacontrolelote = sn(qobject_cast<QCheckBox *>(controle(QStringLiteral("DBCheckBoxControleLote"))));
    p.estoque.estcalcdebcred = sn(qobject_cast<QCheckBox *>(controle(QStringLiteral("DBCheckBoxDebCred"))));
    c.probalanca = sn(qobject_cast<QCheckBox *>(controle(QStringLiteral("DBCheckBoxBalanca"))));
    if (auto *tipo = qobject_cast<QComboBox *>(controle(QStringLiteral("DBRadioGroupTipo")))) p.protipo = tipo->currentData().toString();
}

// Leads the user to the control of a refused field. The map goes from the database column to the
// control name: "uvedes" ends at EditUveDes, on whatever page holds it. A column that can be
// refused needs an entry here, or the message appears without moving the focus.
void TFormPro::focarCampo(const QString &campo)
{
    static const QMap<QString, QString> controles = {
        {"prodes", "DBEditProdes"},       {"proref", "DBEditProref"},       {"prodeppcod", "DBEditDeppCod"},
        {"promarcascod", "DBEditMarcaCod"}, {"proncm", "DBEditNCM"},        {"estappcod", "DBEditAppCod"},
        {"estcecod", "DBEditCeCod"},      {"estcstpiscofinscod", "DBEditCstPisCofins"}, {"estqtdepontoped", "DBEditPontoPed"},
        {"estdispven", "DBCheckBoxVenda"}, {"estforalinha", "DBCheckBoxForaLinha"}, {"uvedes", "EditUveDes"},
        {"uveun", "EditUveUn"},           {"uvemult", "EditUveMult"},       {"uvedivunit", "EditUveDivisor"},
        {"uvecodbar", "EditUveCodBar"},   {"uvetipo", "ComboUveTipo"},      {"uvedispven", "EditUveDispVen"},
        {"uvepesoliq", "EditUvePesoLiq"}, {"uvepesobruto", "EditUvePesoBruto"}, {"uvevolume", "EditUveVolume"},
        {"uvedispentr", "EditUveDispEntr"}, {"uvedispetiq", "EditUveDispEtiq"}, {"uvepermitirvendafracionada", "EditUveFrac"},
        {"uvedispfv", "EditUveDispFV"},
        {"fpeforparcod", "EditFpeForn"},  {"fpecodproforn", "EditFpeCodProForn"}, {"fpeqtmaster", "EditFpeQtMaster"},
        {"fpemult", "EditFpeMult"},       {"fpetipo", "ComboFpeTipo"},      {"proconvertmult", "EditConvMult"},
        {"proconvertmpprocod", "EditConvItem"}, {"procorteitemprocod", "EditCorteItem"}};
    if (QWidget *w = controle(controles.value(campo))) {
        // Climbs through the parents and asks the tab widget about each; indexOf gives -1 for all
        // but a page. The page is selected before setFocus, since a control on a hidden page
        // cannot show the focus.
        for (QWidget *p = w->parentWidget(); p; p = p->parentWidget())
            if (const int i = PageControl->indexOf(p); i >= 0) PageControl->setCurrentIndex(i);
        w->setFocus();
    }
}

// ---------------------------------------------------------------- toolbar

void TFormPro::AbrirProduto(int procod)
{
    // If Abrir throws, mostrar is skipped and the error goes to the caller, so callers run this
    // inside ExecutarTratandoExcecao or a handler of their own.
    Edicao.Abrir(procod);
    mostrar();
}

void TFormPro::tbNovoClick()
{
    if (!exigirDireito(TDireito::Incluir)) return;
    ExecutarTratandoExcecao([this] {
        Edicao.Novo();
        // a new stock row takes the ICMS credit of the company's regime
        mostrar();
        // The insertion starts at the description, whatever page was open before.
        PageControl->setCurrentIndex(0);
        if (QLineEdit *d = edit(QStringLiteral("DBEditProdes"))) d->setFocus();
    });
}

void TFormPro::tbAlterarClick()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    ExecutarTratandoExcecao([this] {
        Edicao.Alterar();
        // The product is already on the screen, so only buttons and fields change.
        atualizarEstado();
    });
}

void TFormPro::tbCancelarClick()
{
    ExecutarTratandoExcecao([this] {
        Edicao.Cancelar();
        // The entry panels hold typing that mostrar does not redraw from the product, so both are
        // emptied separately.
        LimparPainelEmbalagem();
        LimparPainelFornecedor();
        mostrar();
    });
}

// Runs as the callback of Edicao.Gravar: stores the chosen picture through
// TServicoSalvarImagemProduto and records its new path. Without a picture it does nothing, and the
// stored path is left to the normal save.
void TFormPro::gravarImagem(Produto &p)
{
    const QString origem = p.completo ? p.completo->proarqfoto.trimmed() : QString();
    if (origem.isEmpty()) return;
    int uvecod = 0;
    // Takes the first packaging marked "S" in uvedispfv that has a code. With (N, 31), (S, 0) and
    // (S, 32) the result is 32; if none fits, 0 goes into the file code.
    for (const EmbalagemProduto &e : p.embalagens)
        if (e.uvedispfv == QLatin1String("S") && e.uvecod != 0) {
            uvecod = e.uvecod;
            break;
        }
    const QString base = ValorTexto(SelecionarValor(QStringLiteral("select confdirinst from conf where confempparcod = :0"), EmpresaAtual));
    TServicoSalvarImagemProduto servico(base, TServicoSalvarImagemProduto::CodigoArquivo(p.procod, uvecod), origem);
    servico.Salvar();
    // The path is written only after Salvar returned, so a picture that could not be stored does
    // not get its target path recorded.
    ExecutarComando(QStringLiteral("update pro set proarqfoto = :0 where procod = :1"), {servico.CaminhoDestino(), p.procod});
}

void TFormPro::tbGravarClick()
{
    // A new product needs the right Incluir, an existing one Alterar; for a duplicated product the
    // state of Edicao decides in the same way.
    if (!exigirDireito(Edicao.estado() == TEdicaoProduto::Estado::Insercao ? TDireito::Incluir : TDireito::Alterar)) return;
    if (!Edicao.editando()) return;
    try {
        // A click on a tool button need not take the focus from an edit, so the check made on
        // leaving the field may not have run yet.
        ValidarCodigoFocadoProduto(this);   // a code typed in the focused edit must exist
        lerTela();
        // lerTela must have run before, because Gravar works on Edicao.produto and not on the
        // controls. The panels are cleared and the screen redrawn only if it returns; after an
        // error the typing stays.
        Edicao.Gravar([this](Produto &p) { gravarImagem(p); });
        LimparPainelEmbalagem();
        LimparPainelFornecedor();
        mostrar();
    } catch (const ExcecaoCampoProduto &e) {
        // The page and the field come first, so the user sees behind the message what it is about.
        // This handler stands before the general one, which knows no field; Abortar in between
        // ends the save without a message.
        focarCampo(e.campo());
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    } catch (const Abortar &) {
    } catch (const std::exception &e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

void TFormPro::tbExcluirClick()
{
    if (!exigirDireito(TDireito::Excluir)) return;
    // Deleting needs a stored product that is being viewed, neither a new one nor one being
    // changed.
    if (Edicao.estado() != TEdicaoProduto::Estado::Consulta) return;
    ExecutarTratandoExcecao([this] {
        if (!ConfirmarExclusao(Edicao.produto.prodes.trimmed(), QStringLiteral("o Produto"))) return;
        try {
            Edicao.Excluir();
        } catch (const Excecao &e) {
            // A refused deletion is shown as a warning and the product stays on the screen;
            // mostrar below runs only after success.
            MostrarMensagem(e.mensagem(), tmAdvertencia);
            return;
        }
        mostrar();
    });
}

void TFormPro::tbBuscarClick()
{
    if (Edicao.editando()) return;
    ExecutarTratandoExcecao([this] {
        // Never shown: it only carries the chosen code back, and it stays empty when the search is
        // cancelled.
        QLineEdit codigo;
        // Brand, packaging and supplier come through left joins, so a product lacking them is
        // still found. One without a 'P' packaging gets 'N' from coalesce and is therefore drawn
        // in red too.
        const QString sql = QStringLiteral(
            "select procod as Código, coalesce(u.uvedispven, 'N') as Disponivel, prodes as Descrição, u.uvedes as Embalagem, "
            " marcasdes as Marca, proref as Ref, proncm as NCM, f.fpecodproforn as Cod_Fornecedor, u.uvecodbar as Cod_Barras "
            "from pro join est on estprocod = procod and estempparcod = %1 left join marcas on marcascod = promarcascod "
            "left join uve u on u.uveprocod = procod and u.uvetipo = 'P' "
            "left join fpe f on f.fpeprocod = procod and f.fpeempparcod = estempparcod and f.fpetipo = 'P' "
            "where prodes like :0 and protipo = 'PR' order by prodes")
                                .arg(EmpresaAtual);   // the logged company: a number of the session, never typed
        // products not offered for sale are drawn in red
        if (PesquisarCodigoDestacando(nullptr, {&codigo}, {}, sql, false, true, QStringLiteral("Disponivel"), QStringLiteral("N"), QColor(255, 0, 0)) &&
            codigo.text().toInt() > 0)
            AbrirProduto(codigo.text().toInt());
    });
}

void TFormPro::tbAtualizarClick()
{
    // Reads the product again by its code, which brings in changes saved elsewhere since it was
    // opened.
    ExecutarTratandoExcecao([this] { AbrirProduto(Edicao.produto.procod); });
}

void TFormPro::tbListagemClick()
{
    ExecutarTratandoExcecao([] { ListarProdutos(); });
}

void TFormPro::tbCopiarClick()
{
    if (!exigirDireito(TDireito::Incluir)) return;
    // Only a product being viewed can be duplicated, so typing in progress is never copied or
    // lost.
    if (Edicao.estado() != TEdicaoProduto::Estado::Consulta) return;
    ExecutarTratandoExcecao([this] {
        Edicao.Duplicar(Edicao.produto.procod);
        mostrar();
    });
}

// Opens the product whose packaging carries the barcode. The text may also be the hint the field
// shows when it is empty, so that case is sorted out before the database is asked.
void TFormPro::EditBuscaRapidaEnter(const QString &texto)
{
    // to the description, or past it while the product is only shown (read-only)
    if (EhDicaBuscaRapidaProduto(texto)) {
        FocarControleOuProximo(edit(QStringLiteral("DBEditProdes")));
        return;
    }
    // the barcode is bound, never written into the statement
    const int procod = ValorInteiro(
        SelecionarValor(QStringLiteral("select procod from pro join uve on uveprocod = procod and uvecodbar = :0 limit 1"), texto));
    // No row found arrives here as a number that is not above zero; the focus stays in the search
    // for another try.
    if (procod <= 0) {
        MostrarMensagem(QStringLiteral("Não foi possível encontrar o produto com o parâmetro '") + texto + QStringLiteral("'"), tmInformacao);
        EditBuscaRapida->setFocus();
        return;
    }
    // An edit in progress is given up before the found product is opened; no question is asked at
    // this point.
    if (Edicao.editando()) Edicao.Cancelar();
    AbrirProduto(procod);
    FocarControleOuProximo(edit(QStringLiteral("DBEditProdes")));
}
