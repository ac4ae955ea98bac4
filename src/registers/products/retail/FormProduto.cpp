/*
 * Builds the retail product window from a list of field bindings and carries one product between
 * the screen and memory. Each bound control is registered with a read and a write function:
 * mostrar runs the reads to fill the screen, lerTela runs the writes before a save. The principal
 * packaging and supplier link are edited in the copies m_uve and m_fpe, which go back into DM only
 * after its checks. The toolbar handlers ask Servico to open, change, save or drop the product and
 * then call mostrar, which ends in atualizarEstado to set what can be clicked and typed.
 */
#include "registers/products/retail/FormProduto.h"
#include "registers/products/retail/SaidaEdicaoProduto.h"

#include "framework/crud/ExclusaoRegistro.h"
#include "framework/core/Aplicacao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/data/FormatoCampo.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Ajuda.h"
#include "framework/forms/Mensagem.h"
#include "framework/forms/PaginaRolavel.h"
#include "framework/input/CompCtrl.h"
#include "framework/input/DestaqueCampo.h"
#include "framework/input/RotinaFoco.h"
#include "framework/input/RotinaTecla.h"
#include "framework/input/TratamentoTeclas.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/session/PermissoesMenu.h"
#include "framework/session/Sessao.h"
#include "framework/text/TextoParaValor.h"
#include "registers/products/classification/CriadorLookUpDepartamentalizacao.h"
#include "registers/products/window/CodigosLivresProduto.h"
#include "registers/products/window/FrameConsultaProdutos.h"
#include "registers/products/window/FrameFormProConsultaExtratoMovimentacao.h"
#include "registers/products/window/BuscaRapidaProduto.h"
#include "registers/products/window/CodigoFocadoProduto.h"
#include "registers/products/window/GrupoUltimasEntradas.h"
#include "shell/ModeloPrivAcaoUsuario.h"
#include "registers/products/window/ImagemProduto.h"
#include "registers/products/window/LookupsProduto.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <tuple>
#include <QVBoxLayout>

namespace {

// The pattern has two fixed decimals and two optional ones, so a quantity of 1.5 is shown with two
// decimals and one of 1.2345 with all four.
QString textoDecimalVarejo(const Decimal &d) { return FormatarNumero(QStringLiteral("#0.00##"), d); }
// Blank text counts as zero here, for members that are plain Decimal. Members that can be null go
// through decimalOuNuloVarejo instead, which keeps "nothing typed" apart from a typed 0.
Decimal decimalDoTextoVarejo(const QString &t) { return t.trimmed().isEmpty() ? Decimal(0) : TextoParaValor(t.trimmed()); }
QString textoDecimalVarejo(const std::optional<Decimal> &d) { return d ? textoDecimalVarejo(*d) : QString(); }
std::optional<Decimal> decimalOuNuloVarejo(const QString &t)
{
    if (t.trimmed().isEmpty()) return std::nullopt;
    return TextoParaValor(t.trimmed());
}
// Zero and negative codes are shown as a blank edit. The way back agrees with it: toInt() of a
// blank text gives 0, so a code of 0 goes to the screen as blank and returns as 0.
QString textoInteiroVarejo(int v) { return v > 0 ? QString::number(v) : QString(); }


// Bindings of a member of one of the product's parts to an edit's text.
template <class S>
std::function<QString()> lerTexto(std::function<S &()> alvo, QString S::*m) { return [=] { return alvo().*m; }; }
// The target is a function, not a reference, so the part of the product is looked up again at each
// write. A binding made once when the window is built therefore follows the product through later
// openings. The text is trimmed, so an edit holding only spaces is stored as an empty string.
template <class S>
std::function<void(const QString &)> gravarTexto(std::function<S &()> alvo, QString S::*m) { return [=](const QString &t) { alvo().*m = t.trimmed(); }; }

} // namespace

TFormProduto::TFormProduto(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormProduto"));
    setWindowTitle(QStringLiteral("Cadastro de Produtos Varejo"));
    definirKeyPreview(true);
    // The layout has to be in place before criarCampos, which fetches it back from corpo() and
    // adds the header group and the page control to it.
    auto *layout = new QVBoxLayout(corpo());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(CriarBarraCadastro(this, {BotaoNovo, BotaoAlterar, BotaoGravar, BotaoExcluir, BotaoBuscar,
                                                {"tbAtualizar", "Atualizar", "Atualiza o registro"},
                                                {"tbListagem", "&Listar", "Listagem"}, {"tbCopiar", "&Duplicar", "Duplica o produto"},
                                                SeparadorBarra, BotaoAjuda, BotaoSair}));
    LigarBotoesBarra<TFormProduto>(this, {{"tbNovo", &TFormProduto::tbNovoClick},
                                          {"tbAlterar", &TFormProduto::tbAlterarClick},
                                          {"tbGravar", &TFormProduto::tbGravarClick},
                                          {"tbExcluir", &TFormProduto::tbExcluirClick},
                                          {"tbBuscar", &TFormProduto::tbBuscarClick},
                                          {"tbAtualizar", &TFormProduto::tbAtualizarClick},
                                          {"tbCopiar", &TFormProduto::tbCopiarClick}});
    if (QToolButton *listar = BotaoBarra(this, QStringLiteral("tbListagem")))
        connect(listar, &QToolButton::clicked, this, [] { ExecutarTratandoExcecao([] { ListarProdutos(); }); });
    // Uses the same close() that Esc calls when nothing is being edited.
    if (QToolButton *sair = BotaoBarra(this, QStringLiteral("tbSair"))) connect(sair, &QToolButton::clicked, this, &QWidget::close);
    // duplicating makes a new product
    protegerAcao(BotaoBarra(this, QStringLiteral("tbCopiar")), TDireito::Incluir);
    if (QToolButton *ajuda = BotaoBarra(this, QStringLiteral("tbAjuda")))
        connect(ajuda, &QToolButton::clicked, this, [] { AbrirTopicoAjuda(TopicoAjudaProduto); });
    auto *titulo = new QLabel(QStringLiteral("PRODUTO VAREJO [v24.05.22.01]"), corpo());
    titulo->setAlignment(Qt::AlignCenter);
    layout->addWidget(titulo);
    // The fields are made before atualizarEstado goes through them. No product is shown yet: the
    // edits stay blank until a handler or AbrirProduto calls mostrar.
    criarCampos();
    atualizarEstado();
}

// Gives null when the name is not registered or belongs to a control that is not a line edit, such
// as a check box or a button. The calls that use the result without testing it depend on
// criarCampos having made that exact name.
QLineEdit *TFormProduto::edit(const QString &nome) const { return qobject_cast<QLineEdit *>(m_controles.value(nome)); }

// Makes one bound control and enters it twice: in m_controles, for finding it by name, and in
// m_campos, with the functions that read and write its value. Being in m_campos is what makes
// mostrar fill it, lerTela store it and atualizarEstado lock it. Controls that must stay out of
// that cycle, such as the quick search, are put in m_controles alone.
QWidget *TFormProduto::novoCampo(QWidget *pai, const QString &nome, const QString &rotulo, std::function<QString()> ler,
                                 std::function<void(const QString &)> gravar, bool marcacao, int maximo)
{
    QWidget *w = nullptr;
    if (marcacao) {
        w = new QCheckBox(rotulo, pai);
    } else {
        auto *e = new QLineEdit(pai);
        // A limit of 0 means none was asked for, and the edit keeps Qt's own default length.
        if (maximo > 0) e->setMaxLength(maximo);
        e->setPlaceholderText(rotulo);
        e->setToolTip(rotulo);
        TCompCtrl::Create(e);   // highlighted while it has the focus
        w = e;
    }
    w->setObjectName(nome);
    m_controles.insert(nome, w);
    m_campos << Campo{nome, std::move(ler), std::move(gravar), marcacao};
    // A check box carries its own caption, so it is placed without a label and takes the label's
    // column too. When the parent is a lookup cell, which has a horizontal layout and no grid,
    // this call does nothing and novoCodigoLookup places the edit.
    posicionar(pai, marcacao ? QString() : rotulo, w, 1);
    return w;
}

// The number of places already used is kept on the parent in the property zvCampos, so each group
// counts for itself. With 3 places used and a control asking for 2, 3 + 2 passes 4, so n moves on
// to 4: the control goes to row 1, column 0, and the count becomes 6.
void TFormProduto::posicionar(QWidget *pai, const QString &rotulo, QWidget *w, int vagas)
{
    auto *grade = qobject_cast<QGridLayout *>(pai->layout());
    if (!grade) return;
    // four label and control pairs a row, in the order the fields are made; a control taking
    // more places starts on a row with room for it
    int n = pai->property("zvCampos").toInt();
    if (n % 4 + vagas > 4) n += 4 - n % 4;
    pai->setProperty("zvCampos", n + vagas);
    // Each place is two grid columns wide, one for the label and one for the control. Place 6 is
    // therefore row 1, column 4, with its control in column 5.
    const int linha = n / 4, coluna = (n % 4) * 2;
    if (rotulo.isEmpty()) {
        grade->addWidget(w, linha, coluna, 1, vagas * 2);
    } else {
        grade->addWidget(new QLabel(rotulo, pai), linha, coluna);
        grade->addWidget(w, linha, coluna + 1, 1, vagas * 2 - 1);
    }
}

// The code edit is made by the callback because it needs the cell as its parent, and the cell is
// only made here. The callback runs at once, so the edit is already registered when the list
// button and description are tied to it.
QWidget *TFormProduto::novoCodigoLookup(QWidget *pai, const QString &rotulo, const char *botao, const char *descricao,
                                        const DefinicaoLookupProduto &definicao, const std::function<QLineEdit *(QWidget *)> &criar)
{
    // the code, its list button, its "+" and its description in one cell of the grid
    auto *celula = new QWidget(pai);
    auto *l = new QHBoxLayout(celula);
    l->setContentsMargins(0, 0, 0, 0);
    QLineEdit *codigo = criar(celula);
    codigo->setMaximumWidth(110);   // the room goes to the description
    l->addWidget(codigo);
    const ControlesCodigoProduto c =
        CriarControlesCodigoProduto(celula, codigo, QString::fromUtf8(botao), QString::fromUtf8(descricao), definicao);
    l->addWidget(c.lista);
    // The buttons are not bound fields, so the loop over m_campos in atualizarEstado does not
    // reach them. This list is how they are disabled outside an edit.
    m_somenteEdicao << c.lista;
    m_controles.insert(c.lista->objectName(), c.lista);
    // The "+" button can be null, so it is only placed and registered when there is one.
    if (c.mais) {
        l->addWidget(c.mais);
        m_somenteEdicao << c.mais;
        m_controles.insert(c.mais->objectName(), c.mais);
    }
    l->addWidget(c.descricao, 1);
    // The description is registered by name but not bound, so lerTela never writes it into the
    // product. mostrar has it refreshed from the code by MostrarDescricoesLookups.
    m_controles.insert(c.descricao->objectName(), c.descricao);
    // The whole cell takes two of the four places in a row, so two lookups fill one row of the
    // group.
    posicionar(pai, rotulo, celula, 2);
    return celula;
}

// Makes every page and control once. The order of the calls matters in two ways: it sets the
// position of the fields in each grid, and the parts that look controls up by name (the four
// department levels, the NCM button, the numeric filters) must come after the calls that make
// them.
void TFormProduto::criarCampos()
{
    auto *layout = qobject_cast<QVBoxLayout *>(corpo()->layout());
    // The grid given to the group is what posicionar needs; without it the fields would be made
    // but not placed. The group adds itself to the parent only if the parent already has a layout,
    // which is why each page gets its layout first.
    const auto grupo = [](QWidget *pai, const QString &titulo) {
        auto *g = new QGroupBox(titulo, pai);
        new QGridLayout(g);
        if (pai->layout()) pai->layout()->addWidget(g);
        return g;
    };
    // These functions hand out the live part of the product each time a binding runs. The ones for
    // packaging and supplier return the working copies m_uve and m_fpe, so what is typed there
    // stays out of the product's rows until lerTela has checked it.
    std::function<Produto &()> pro = [this]() -> Produto & { return DM.produto(); };
    std::function<DadosCompletosProduto &()> comp = [this]() -> DadosCompletosProduto & {
        // The complete data is optional in the product. It is created on first use, by a read as
        // much as by a write, so the bindings can dereference it without a test.
        if (!DM.produto().completo) DM.produto().completo = DadosCompletosProduto();
        return *DM.produto().completo;
    };
    std::function<EstoqueProduto &()> est = [this]() -> EstoqueProduto & { return DM.produto().estoque; };
    std::function<EmbalagemProduto &()> uve = [this]() -> EmbalagemProduto & { return m_uve; };
    std::function<FornecedorProduto &()> fpe = [this]() -> FornecedorProduto & { return m_fpe; };
    const auto texto = [this](QWidget *g, const char *nome, const char *rotulo, auto alvo, auto membro, int maximo = 0) {
        novoCampo(g, QString::fromLatin1(nome), QString::fromUtf8(rotulo), lerTexto(alvo, membro), gravarTexto(alvo, membro), false, maximo);
    };
    // The value travels as text, "S" or "N". Only "S" ticks the box in mostrar, so an empty value
    // is shown unticked and is written back as "N" by the next lerTela.
    const auto marca = [this](QWidget *g, const char *nome, const char *rotulo, auto alvo, auto membro) {
        novoCampo(g, QString::fromLatin1(nome), QString::fromUtf8(rotulo), [=] { return alvo().*membro; },
                  [=](const QString &t) { alvo().*membro = t; }, true);
    };
    // The limit of 9 characters keeps toInt() within range: the largest entry, 999999999, still
    // fits a 32-bit int, while ten digits might not, and toInt() gives 0 on overflow.
    const auto inteiro = [this](QWidget *g, const char *nome, const char *rotulo, auto alvo, auto membro) {
        QWidget *w = novoCampo(g, QString::fromLatin1(nome), QString::fromUtf8(rotulo), [=] { return textoInteiroVarejo(alvo().*membro); },
                               [=](const QString &t) { alvo().*membro = t.trimmed().toInt(); }, false, 9);
        TCompCtrl::Create(w)->SomenteNumeros();
    };
    const auto decimal = [this](QWidget *g, const char *nome, const char *rotulo, auto alvo, auto membro) {
        novoCampo(g, QString::fromLatin1(nome), QString::fromUtf8(rotulo), [=] { return textoDecimalVarejo(alvo().*membro); },
                  [=](const QString &t) { alvo().*membro = decimalDoTextoVarejo(t); });
    };
    // a code with its lookup: an integer code, or one kept as text (NCM, CST ...)
    const auto codigo = [this](QWidget *g, const char *nome, const char *rotulo, auto alvo, auto membro, const char *botao,
                               const char *descricao, const DefinicaoLookupProduto &definicao) {
        novoCodigoLookup(g, QString::fromUtf8(rotulo), botao, descricao, definicao, [=, this](QWidget *celula) {
            auto *e = qobject_cast<QLineEdit *>(novoCampo(celula, QString::fromLatin1(nome), QString::fromUtf8(rotulo),
                                                          [=] { return textoInteiroVarejo(alvo().*membro); },
                                                          [=](const QString &t) { alvo().*membro = t.trimmed().toInt(); }, false, 9));
            TCompCtrl::Create(e)->SomenteNumeros();
            return e;
        });
    };
    const auto codigoTexto = [this](QWidget *g, const char *nome, const char *rotulo, auto alvo, auto membro, int maximo, const char *botao,
                                    const char *descricao, const DefinicaoLookupProduto &definicao) {
        novoCodigoLookup(g, QString::fromUtf8(rotulo), botao, descricao, definicao, [=, this](QWidget *celula) {
            return qobject_cast<QLineEdit *>(novoCampo(celula, QString::fromLatin1(nome), QString::fromUtf8(rotulo), lerTexto(alvo, membro),
                                                       gravarTexto(alvo, membro), false, maximo));
        });
    };

    QWidget *cab = grupo(corpo(), QString());
    PanelCodigo = new QLabel(cab);
    PanelCodigo->setObjectName(QStringLiteral("PanelCodigo"));
    inteiro(cab, "DBEditProcod", "Código", pro, &Produto::procod);
    // the free codes: gaps in the numbering that no product and no stock row use
    auto *livres = new QToolButton(cab);
    livres->setObjectName(QStringLiteral("bbProcod"));
    livres->setText(QStringLiteral("..."));
    livres->setFocusPolicy(Qt::NoFocus);
    m_controles.insert(livres->objectName(), livres);
    // The position is given by hand, outside the count of posicionar. The five bound fields of
    // this group fill row 0 and the start of row 1, and rows 2 and 3 hold the controls placed
    // directly. A ninth bound field would land on row 2 and overlap them.
    qobject_cast<QGridLayout *>(cab->layout())->addWidget(livres, 3, 0);
    // The state is passed as a function so that it is read when the free codes are asked for, not
    // now, while the window is still being built.
    LigarCodigosLivresProduto(edit(QStringLiteral("DBEditProcod")), livres,
                              [this] { return DM.Edicao.estado() == TEdicaoProduto::Estado::Insercao; });
    texto(cab, "DBEdit7", "Descrição", pro, &Produto::prodes, 254);
    texto(cab, "DBEditRef", "Referência", pro, &Produto::proref);
    texto(cab, "DBEdit34", "Descrição Reduzida", pro, &Produto::prodesreduzida, 30);
    texto(cab, "DBEditEspecificacao", "Especificação", comp, &DadosCompletosProduto::proespecificacao, 250);
    auto *opcao = new QComboBox(cab);
    opcao->setObjectName(QStringLiteral("cbOpcaoBusca"));
    opcao->addItem(QStringLiteral("por Cód. Barras"));
    auto *busca = new QLineEdit(cab);
    busca->setObjectName(QStringLiteral("EditBuscaRapida"));
    busca->setToolTip(QStringLiteral("Busca Rápida"));
    // Registered by name but not bound: the search box stays writable while a product is only
    // being viewed, mostrar does not overwrite it, and its text never reaches the product.
    m_controles.insert(busca->objectName(), busca);
    InstalarBuscaRapidaProduto(busca);
    // digits and comma; Enter searches
    DeclararEnterProprio(busca);
    InstalarRotinaTecla(busca, [this, busca](QChar &t) {
        // The key is cleared before the search runs, since BuscaRapida may open a message or move
        // the focus.
        if (t == QChar(Tecla::Enter)) {
            t = QChar();
            BuscaRapida(busca->text());
            return;
        }
        // Control characters sit below 0x20: Esc is 0x1B and leaves here untouched. Backspace is
        // the exception and goes on to the numeric filter with the printable keys.
        if (t.unicode() < 0x20 && t != QChar(Tecla::Retrocesso)) return;   // Esc, Tab and shortcuts keep their meaning
        FiltrarTeclaNumerica(t);
    });
    auto *gc = qobject_cast<QGridLayout *>(cab->layout());
    gc->addWidget(PanelCodigo, 2, 0);
    gc->addWidget(opcao, 2, 2);
    gc->addWidget(busca, 2, 3, 1, 3);

    PageControl = new QTabWidget(corpo());
    PageControl->setObjectName(QStringLiteral("PageControl"));
    layout->addWidget(PageControl, 1);

    auto *pagProduto = new QWidget;
    new QVBoxLayout(pagProduto);
    AdicionarPaginaRolavel(PageControl, pagProduto, QStringLiteral("Produto"));
    QWidget *g = grupo(pagProduto, QString());
    codigo(g, "DBEditMarca", "Marca", pro, &Produto::promarcascod, "bbMarca", "EditMarcaDes", LookupsProduto::Marca());
    codigo(g, "DBEditFamilia", "Família", comp, &DadosCompletosProduto::profamcod, "bbFamilia", "EditFamiliaDes", LookupsProduto::Familia());
    codigo(g, "DBEditApp", "Aplicação", est, &EstoqueProduto::estappcod, "bbApp", "EditAppDes", LookupsProduto::Aplicacao());
    codigo(g, "DBEditComissao", "Comissão", est, &EstoqueProduto::estcecod, "bbComissao", "EditComissaoDes", LookupsProduto::Comissao());
    codigo(g, "DBEditDepartamento", "Departamento", pro, &Produto::prodeppcod, "bbDepartamento", "EditDepartamentoDes",
           LookupsProduto::Departamento());
    codigo(g, "DBEditSecao", "Seção", comp, &DadosCompletosProduto::prosecpcod, "bbSecao", "EditSecaoDes", LookupsProduto::Secao());
    codigo(g, "DBEditCategoria", "Categoria", comp, &DadosCompletosProduto::procatcod, "bbCategoria", "EditCategoriaDes",
           LookupsProduto::Categoria());
    codigo(g, "DBEditSubCategoria", "Sub-Categoria", comp, &DadosCompletosProduto::proscatcod, "bbSubCategoria", "EditSubCategoriaDes",
           LookupsProduto::SubCategoria());
    // the four levels tied: each lists the children of the levels above, a choice fills the
    // levels above and clears those below
    const auto nivel = [this](const char *codigo, const char *descricao, const char *botao) {
        // Finds the controls by the names given in the calls above. A name that does not match
        // gives a null pointer here and not a compile error, so both places must change together.
        return std::tuple{edit(QString::fromUtf8(codigo)), edit(QString::fromUtf8(descricao)),
                          qobject_cast<QAbstractButton *>(controle(QString::fromLatin1(botao)))};
    };
    const auto [dep, depDes, depBotao] = nivel("DBEditDepartamento", "EditDepartamentoDes", "bbDepartamento");
    const auto [sec, secDes, secBotao] = nivel("DBEditSecao", "EditSecaoDes", "bbSecao");
    const auto [cat, catDes, catBotao] = nivel("DBEditCategoria", "EditCategoriaDes", "bbCategoria");
    const auto [scat, scatDes, scatBotao] = nivel("DBEditSubCategoria", "EditSubCategoriaDes", "bbSubCategoria");
    Departamentalizacao = new TCriadorLookUpDepartamentalizacao(dep, depDes, depBotao, sec, secDes, secBotao, cat, catDes, catBotao, scat,
                                                                scatDes, scatBotao, this);
    // the picture: "Imagem (F4)" shows it, or while editing chooses it
    auto *linkImagem = new QPushButton(QStringLiteral("Imagem (F4)"), g);
    linkImagem->setObjectName(QStringLiteral("LabelImagem"));
    linkImagem->setFlat(true);
    linkImagem->setFocusPolicy(Qt::NoFocus);
    linkImagem->setCursor(Qt::PointingHandCursor);
    m_controles.insert(linkImagem->objectName(), linkImagem);
    auto *arqFoto = new QLineEdit(g);
    arqFoto->setObjectName(QStringLiteral("DBTextProArqFoto"));
    arqFoto->setReadOnly(true);
    arqFoto->setFocusPolicy(Qt::NoFocus);
    // The path is not a bound field. mostrar fills it by hand, and DBTextProArqFotoClick writes a
    // newly chosen path straight into the product.
    m_controles.insert(arqFoto->objectName(), arqFoto);
    {
        auto *celula = new QWidget(g);
        auto *l = new QHBoxLayout(celula);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(linkImagem);
        l->addWidget(arqFoto, 1);
        arqFoto->setParent(celula);
        linkImagem->setParent(celula);
        // Four places take a full row. The eight lookups above use 16 places, so the picture
        // starts at row 4, column 0, and spans all eight columns.
        posicionar(g, QString(), celula, 4);
    }
    connect(linkImagem, &QPushButton::clicked, this, [this] { DBTextProArqFotoClick(); });

    g = grupo(pagProduto, QStringLiteral("Embalagem"));
    texto(g, "DBEditUVEDes", "Descrição", uve, &EmbalagemProduto::uvedes, 60);
    // the unit: its list and "+", no description shown
    codigoTexto(g, "DBEditUVEUn", "UN", uve, &EmbalagemProduto::uveun, 2, "bbUVEUn", "EditUVEUnDes", LookupsProduto::Unidade());
    // The description control is always made with the lookup, so it is hidden instead of left out.
    controle(QStringLiteral("EditUVEUnDes"))->hide();
    decimal(g, "DBEditUVEMult", "Mult", uve, &EmbalagemProduto::uvemult);
    decimal(g, "DBEditUVEDiv", "Divisor", uve, &EmbalagemProduto::uvedivunit);
    texto(g, "DBEditUVECodBar", "Cod.Barras", uve, &EmbalagemProduto::uvecodbar);
    decimal(g, "DBEditUVEPesoLiq", "Peso Líq.", uve, &EmbalagemProduto::uvepesoliq);
    decimal(g, "DBEditUVEPesoBruto", "Peso Bruto", uve, &EmbalagemProduto::uvepesobruto);
    decimal(g, "DBEditUVEVolume", "Volume", uve, &EmbalagemProduto::uvevolume);
    decimal(g, "DBEditUVELitros", "Litros", uve, &EmbalagemProduto::uvelitro);
    decimal(g, "DBEditUVEPercDif", "%Dif.Preço", uve, &EmbalagemProduto::uvepercdifpreco);
    decimal(g, "DBEditUVEAltura", "Altura", uve, &EmbalagemProduto::uvealtura);
    decimal(g, "DBEditUVELargura", "Largura", uve, &EmbalagemProduto::uvelargura);
    decimal(g, "DBEditUVEProfundidade", "Profundidade", uve, &EmbalagemProduto::uveprofundidade);
    marca(g, "DBCheckBoxFrac", "Vende Qtde Frac", uve, &EmbalagemProduto::uvepermitirvendafracionada);
    marca(g, "DBCheckBoxEtiq", "Disp. Etiqueta", uve, &EmbalagemProduto::uvedispetiq);
    marca(g, "DBCheckBoxEntr", "Disp. Entrada", uve, &EmbalagemProduto::uvedispentr);
    marca(g, "DBCheckBoxVen", "Disp. Venda", uve, &EmbalagemProduto::uvedispven);
    marca(g, "DBCheckBoxFV", "Disp. Força de Vendas", uve, &EmbalagemProduto::uvedispfv);

    g = grupo(pagProduto, QStringLiteral("Fornecedor"));
    codigo(g, "DBEditFornecedor", "Código", fpe, &FornecedorProduto::fpeforparcod, "bbFornecedor", "EditRazao", LookupsProduto::Fornecedor());
    edit(QStringLiteral("EditRazao"))->setToolTip(QStringLiteral("Razão"));
    texto(g, "DBEditCodProForn", "Código do Produto", fpe, &FornecedorProduto::fpecodproforn, 50);
    decimal(g, "DBEditFPEMult", "Multiplicador", fpe, &FornecedorProduto::fpemult);
    inteiro(g, "DBEditQtMaster", "Qt. Master", fpe, &FornecedorProduto::fpeqtmaster);
    // each value with its kind
    std::function<ValoresFornecedor &()> val = [this]() -> ValoresFornecedor & {
        if (!m_fpe.valores) m_fpe.valores = ValoresFornecedor();
        return *m_fpe.valores;
    };
    // One row for each supplier value: the group title, the names of its two controls, the members
    // for the amount and for its kind, and the form's pointer that receives the combo. A further
    // value needs a row here and its own combo pointer in the form.
    const struct {
        const char *grupo, *valor, *combo;
        std::optional<Decimal> ValoresFornecedor::*v;
        QString ValoresFornecedor::*t;
        QComboBox **destino;
    } valores[] = {
        {"Frete", "EditFPEFrete", "cbFPEFreteTipo", &ValoresFornecedor::fpefrete, &ValoresFornecedor::fpefretetipovalor, &cbFPEFreteTipo},
        {"IPI", "EditFPEIPI", "cbFPEIPITipo", &ValoresFornecedor::fpeipi, &ValoresFornecedor::fpeipitipovalor, &cbFPEIPITipo},
        {"Subst. Tributária", "EditFPEST", "cbFPESTTipo", &ValoresFornecedor::fpest, &ValoresFornecedor::fpesttipovalor, &cbFPESTTipo},
        {"Outras Desp.", "EditFPEOutrasDesp", "cbFPEOutrasDespTipo", &ValoresFornecedor::fpeoutrasdesp,
         &ValoresFornecedor::fpeoutrasdesptipovalor, &cbFPEOutrasDespTipo},
        {"Outras Desp. Fornecedor", "EditFPEOutrasDespForn", "cbFPEOutrasDespFornTipo", &ValoresFornecedor::fpeoutrasdespforn,
         &ValoresFornecedor::fpeoutrasdespforntipovalor, &cbFPEOutrasDespFornTipo},
    };
    auto *gv = new QWidget(g);
    new QHBoxLayout(gv);
    // Placed by hand on row 2: the supplier fields above use six places, the lookup counting for
    // two, and so end on row 1.
    qobject_cast<QGridLayout *>(g->layout())->addWidget(gv, 2, 0, 1, 8);
    for (const auto &d : valores) {
        QGroupBox *caixa = grupo(gv, QString::fromUtf8(d.grupo));
        // Starting the count at 4 marks row 0 as full, so the value made below falls on row 1,
        // column 0, under the combo.
        caixa->setProperty("zvCampos", 4);   // the kind on the first row, the value below
        auto *combo = new QComboBox(caixa);
        combo->setObjectName(QString::fromLatin1(d.combo));
        combo->addItems({QStringLiteral("Percentual"), QStringLiteral("Valor")});
        m_controles.insert(combo->objectName(), combo);
        *d.destino = combo;
        qobject_cast<QGridLayout *>(caixa->layout())->addWidget(combo, 0, 0, 1, 2);
        // The bindings outlive this local table, so they carry their own copies of the two member
        // pointers.
        const auto v = d.v;
        const auto t = d.t;
        // an empty value is stored null
        novoCampo(caixa, QString::fromLatin1(d.valor), QStringLiteral("Valor/Perc"), [=] { return textoDecimalVarejo(val().*v); },
                  [=](const QString &texto) { val().*v = decimalOuNuloVarejo(texto); });
        // The combo is bound by hand, because novoCampo makes only edits and check boxes. Its
        // value travels as the item index in text: choosing "Valor" gives "1", which
        // ItemParaTipoValor turns into the stored kind. The order of the two items is thus part of
        // the conversion and cannot be changed alone.
        m_campos << Campo{combo->objectName(), [=] { return QString::number(TipoValorParaItem(val().*t)); },
                          [=](const QString &s) { val().*t = ItemParaTipoValor(s.toInt()); }, false};
    }

    auto *pagEstoque = new QWidget;
    new QVBoxLayout(pagEstoque);
    AdicionarPaginaRolavel(PageControl, pagEstoque, QStringLiteral("Estoque"));
    g = grupo(pagEstoque, QStringLiteral("Quantidades"));
    const std::pair<const char *, Decimal EstoqueLeitura::*> leitura[] = {
        {"Físico", &EstoqueLeitura::estqtde}, {"Reservado (Ven)", &EstoqueLeitura::estqtderes}, {"Bloqueado (Entr)", &EstoqueLeitura::estqtdebloq},
        {"Pendente (Dev)", &EstoqueLeitura::estqtdepend}, {"Divergência (Sep)", &EstoqueLeitura::estqtdediverg},
        {"Est. a Chegar", &EstoqueLeitura::estqtdecompra}, {"Real", &EstoqueLeitura::estcustoreal}};
    // costs only for users who may see them, as in the full product window
    const bool verCustos = ModeloPrivAcaoUsuario::PermitirVerCustoProduto();
    int i = 0;
    for (const auto &[rotulo, membro] : leitura) {
        const auto m = membro;
        // The skip comes before i is advanced, so the names stay in sequence: the six quantities
        // are DBEditQtde0 to DBEditQtde5, and the cost is DBEditQtde6 when it is shown.
        if (m == &EstoqueLeitura::estcustoreal && !verCustos) continue;
        // The name must begin with DBEditQtde, since atualizarEstado uses that prefix to leave
        // these edits read-only during an edit. The write function does nothing, because the
        // figures are only for reading.
        QWidget *w = novoCampo(g, QStringLiteral("DBEditQtde%1").arg(i++), QString::fromUtf8(rotulo),
                               [this, m] { return textoDecimalVarejo(DM.Edicao.estoqueLeitura.*m); }, [](const QString &) {});
        qobject_cast<QLineEdit *>(w)->setReadOnly(true);
    }
    QWidget *disp = novoCampo(g, QStringLiteral("DBEditDisponivel"), QStringLiteral("DISPONÍVEL"),
                              [this] { return textoDecimalVarejo(DM.Edicao.estoqueLeitura.disponivel()); }, [](const QString &) {});
    qobject_cast<QLineEdit *>(disp)->setReadOnly(true);
    g = grupo(pagEstoque, QString());
    decimal(g, "DBEditEstMin", "Est. Mínimo", est, &EstoqueProduto::estqtdemin);
    decimal(g, "DBEditPontoPed", "Pt. de Pedido", est, &EstoqueProduto::estqtdepontoped);
    inteiro(g, "DBEditPrazoValidade", "Prazo de validade", comp, &DadosCompletosProduto::proqtdiavenc);
    texto(g, "DBEditEndResumido", "Endereço", est, &EstoqueProduto::estendresumido);
    inteiro(g, "DBEditDeposito", "Depósito", est, &EstoqueProduto::estenddeposito);
    inteiro(g, "DBEditRua", "Rua", est, &EstoqueProduto::estendrua);
    inteiro(g, "DBEditPredio", "Prédio", est, &EstoqueProduto::estendpredio);
    inteiro(g, "DBEditNivel", "Nível", est, &EstoqueProduto::estendnivel);
    inteiro(g, "DBEditApto", "Apto", est, &EstoqueProduto::estendapto);
    marca(g, "DBCheckBoxForaLinha", "Fora Linha", est, &EstoqueProduto::estforalinha);
    marca(g, "DBCheckBoxForcaVendas", "Força de Vendas", est, &EstoqueProduto::estdispfv);
    marca(g, "DBCheckBoxVenda", "Venda", est, &EstoqueProduto::estdispven);
    marca(g, "DBCheckBoxControleLote", "Usa controle de lote", est, &EstoqueProduto::estusacontrolelote);
    marca(g, "DBCheckBoxBalanca", "Balança", comp, &DadosCompletosProduto::probalanca);
    marca(g, "DBCheckBoxDebCred", "Calcula Débito/Crédito", est, &EstoqueProduto::estcalcdebcred);
    GrupoUltimas = new TGrupoUltimasEntradas(pagEstoque);
    pagEstoque->layout()->addWidget(GrupoUltimas);
    // The group is made even when hidden, because mostrar calls it for every product without
    // testing the permission.
    GrupoUltimas->setVisible(verCustos);
    // the real cost of the last entry through the cost policy, beside the current one
    g = grupo(pagEstoque, QStringLiteral("Custo Real"));
    g->setObjectName(QStringLiteral("GroupCustoReal"));
    g->setVisible(verCustos);
    const std::pair<const char *, std::function<QString()>> custos[] = {
        {"Entrada", [this] {
             // This runs inside the loop of mostrar. An entry whose cost cannot be worked out
             // gives a blank field; an exception let through would stop mostrar with the later
             // fields still unfilled.
             try {
                 return FormatarNumero(QStringLiteral("#,##0.0000"), CustoRealUltimaEntrada(DM.Edicao.estoqueLeitura));
             } catch (const std::exception &) {
                 return QString();
             }
         }},
        {"Atual", [this] { return FormatarNumero(QStringLiteral("#,##0.0000"), DM.Edicao.estoqueLeitura.estcustoreal); }}};
    for (const auto &[rotulo, ler] : custos)
        qobject_cast<QLineEdit *>(novoCampo(g, QStringLiteral("EditCustoReal%1").arg(QString::fromUtf8(rotulo)), QString::fromUtf8(rotulo), ler,
                                            [](const QString &) {}))->setReadOnly(true);

    auto *pagTrib = new QWidget;
    new QVBoxLayout(pagTrib);
    AdicionarPaginaRolavel(PageControl, pagTrib, QStringLiteral("Tributação"));
    g = grupo(pagTrib, QString());
    codigoTexto(g, "DBEditNCM", "NCM/SH", pro, &Produto::proncm, 254, "bbNcm", "EditNCMDes", LookupsProduto::NCM());
    texto(g, "DBEditNCMEx", "Ex", comp, &DadosCompletosProduto::proncmex, 2);
    codigoTexto(g, "DBEditCEST", "CEST", comp, &DadosCompletosProduto::procest, 15, "bbCEST", "EditCESTDes", LookupsProduto::CEST());
    codigoTexto(g, "DBEditCstPisCofins", "CST Pis/Cofins", est, &EstoqueProduto::estcstpiscofinscod, 2, "bbCstPisCofins", "EditPisCofinsCstDes",
                LookupsProduto::CstPisCofins());
    decimal(g, "DBEditPautaPIS", "Vl.Pauta.PIS", est, &EstoqueProduto::estvlpautapis);
    decimal(g, "DBEditPautaCOFINS", "Vl.Pauta.COFINS", est, &EstoqueProduto::estvlpautacofins);
    texto(g, "DBEditNatReceita", "Nat.Receita", est, &EstoqueProduto::estnatreceita);
    decimal(g, "DBEditPautaICMS", "Vl.Pauta.ICMS", est, &EstoqueProduto::estvlpautaicms);
    decimal(g, "DBEditPautaST", "Vl.Pauta.ST", est, &EstoqueProduto::estvlpautast);
    decimal(g, "DBEditPautaICMSNC", "Vl.Pauta.ICMS Não Contrib", est, &EstoqueProduto::estvlpautaicmsncontrib);
    marca(g, "DBCheckBoxAprovCredICMS", "Aproveita Créd ICMS", est, &EstoqueProduto::estaprovcredicms);
    decimal(g, "DBEditAliqIPI", "Alíquota", est, &EstoqueProduto::estaliqipi);
    codigoTexto(g, "DBEditCstIpi", "CST IPI", est, &EstoqueProduto::estcstipicod, 2, "bbCstIpi", "EditIPICSTDes", LookupsProduto::CstIpi());
    decimal(g, "DBEditPautaIPI", "Vl.Pauta", est, &EstoqueProduto::estvlpautaipi);
    texto(g, "DBEditRenasem", "RENASEM", est, &EstoqueProduto::estrenasem);
    texto(g, "DBEditClassifFiscal", "Classificação Fiscal", est, &EstoqueProduto::estclassiffiscal);
    codigoTexto(g, "DBEditGenero", "Gênero", est, &EstoqueProduto::estgenero, 2, "bbGenero", "EditGeneroDes", LookupsProduto::Genero());
    // a NCM chosen from its list shows the tax rules again
    connect(qobject_cast<QAbstractButton *>(controle(QStringLiteral("bbNcm"))), &QAbstractButton::clicked, this, [this] { CarregarTributacao(); });
    // rates and pauta values take digits and comma; the supplier's values a decimal value
    for (const char *nome : {"DBEditFPEMult", "DBEditAliqIPI", "DBEditPautaPIS", "DBEditPautaCOFINS", "DBEditPautaICMS", "DBEditPautaST",
                             "DBEditPautaICMSNC", "DBEditPautaIPI"})
        TCompCtrl::Create(edit(QString::fromLatin1(nome)))->SomenteNumeros();
    // These five accept a blank edit as null, unlike the rates above, where a blank edit is stored
    // as zero.
    for (const char *nome : {"EditFPEFrete", "EditFPEIPI", "EditFPEST", "EditFPEOutrasDesp", "EditFPEOutrasDespForn"})
        TCompCtrl::Create(edit(QString::fromLatin1(nome)))->SomenteValorDecimal();
    // The eight columns follow the order of the eight columns selected in CarregarTributacao,
    // which copies them by position.
    GridTributacao = new QTableWidget(0, 8, pagTrib);
    GridTributacao->setObjectName(QStringLiteral("DBGridTributacao"));
    GridTributacao->setHorizontalHeaderLabels({QStringLiteral("Regime"), QStringLiteral("Descrição"), QStringLiteral("UF Origem"),
                                               QStringLiteral("UF Destino"), QStringLiteral("CFOP"), QStringLiteral("Grupo"),
                                               QStringLiteral("Descrição Grupo"), QStringLiteral("% ICMS")});
    GridTributacao->setEditTriggers(QAbstractItemView::NoEditTriggers);
    pagTrib->layout()->addWidget(GridTributacao);

    // The query page is added as a tab directly, without the scrolling wrapper that the three data
    // pages get.
    auto *consulta = new QTabWidget;
    consulta->setObjectName(QStringLiteral("PageControlConsulta"));
    FrameListagem = new TFrameListagemProdutos(consulta);
    consulta->addTab(FrameListagem, QStringLiteral("Relação"));
    FrameExtrato = new TFrameFormProConsultaExtratoMovimentacao(consulta);
    consulta->addTab(FrameExtrato, QStringLiteral("Extrato movimentação"));
    FrameExtratoLote = new TFrameExtratoLote(consulta);
    consulta->addTab(FrameExtratoLote, QStringLiteral("Extrato movimentação de lote"));
    PageControl->addTab(consulta, QStringLiteral("Consulta"));
}

// ---------------------------------------------------------------- screen

void TFormProduto::mostrar()
{
    // The principal rows are copied, not pointed to, so typing never alters the product's own
    // rows. The copies are made before the loop because the packaging and supplier bindings read
    // from them.
    const EmbalagemProduto *u = DM.EmbalagemPrincipal();
    m_uve = u ? *u : EmbalagemProduto();
    // Only a product with no principal packaging gets the default unit. An existing packaging
    // keeps its unit, even a blank one.
    if (!u) m_uve.uveun = QStringLiteral("UN");
    const FornecedorProduto *f = DM.FornecedorPrincipal();
    m_fpe = f ? *f : FornecedorProduto();
    if (!m_fpe.valores) m_fpe.valores = ValoresFornecedor();
    // The type of the control decides how the text is used: as it is in an edit, compared with "S"
    // for a check box, or as an item index in a combo.
    for (const Campo &c : m_campos) {
        QWidget *w = m_controles.value(c.nome);
        if (auto *e = qobject_cast<QLineEdit *>(w)) e->setText(c.ler());
        else if (auto *m = qobject_cast<QCheckBox *>(w)) m->setChecked(c.ler() == QLatin1String("S"));
        else if (auto *cb = qobject_cast<QComboBox *>(w)) cb->setCurrentIndex(c.ler().toInt());
    }
    const Produto &p = DM.produto();
    // A new product may already carry a number, but it is not shown in the panel until the product
    // is no longer new.
    PanelCodigo->setText(p.procod > 0 && !p.novo ? QString::number(p.procod) : QString());
    edit(QStringLiteral("DBTextProArqFoto"))->setText(p.completo ? p.completo->proarqfoto : QString());
    MostrarDescricoesLookups(this);
    // Must come after the loop over the fields, because the tax query takes the NCM from the edit.
    // Run earlier, it would use the NCM of the product shown before.
    CarregarTributacao();
    // The statement frames and the last entries get 0 for a new product, so they never look up the
    // movements of a code that is not registered yet.
    const int mostrado = p.novo ? 0 : p.procod;
    FrameExtrato->CodigoProduto = mostrado;
    FrameExtratoLote->CodigoProduto = mostrado;
    GrupoUltimas->Mostrar(mostrado);
    atualizarEstado();
}

// Copies the screen into the product and puts the two principal rows back. It is called only from
// tbGravarClick, after the check that an edit is open. The checks throw, so a refusal leaves
// before the rows that follow are replaced, and the save in tbGravarClick is not reached.
void TFormProduto::lerTela()
{
    for (const Campo &c : m_campos) {
        QWidget *w = m_controles.value(c.nome);
        if (auto *e = qobject_cast<QLineEdit *>(w)) {
            // Read-only edits, such as the stock quantities, are passed over. While a product is
            // being altered, the code edit is hidden but not read-only, so it is still read here
            // and returns the code that mostrar put in it.
            if (!e->isReadOnly()) c.gravar(e->text());
        } else if (auto *m = qobject_cast<QCheckBox *>(w)) {
            c.gravar(m->isChecked() ? QStringLiteral("S") : QStringLiteral("N"));
        } else if (auto *cb = qobject_cast<QComboBox *>(w)) {
            c.gravar(QString::number(cb->currentIndex()));
        }
    }
    // the principal packaging, as typed, in place of the one the product has
    const EmbalagemProduto *atual = DM.EmbalagemPrincipal();
    // A blank description means there is no packaging to store, and the product's packagings stay
    // as they were. Otherwise the former description goes with the check, so that a row which
    // keeps its name does not clash with itself.
    if (!m_uve.uvedes.isEmpty()) {
        DM.ValidarDescricaoEmbalagem(m_uve, atual ? atual->uvedes : QString());
        DM.ValidarCodigoBarras(m_uve);
        DM.DefinirEmbalagemPrincipal(m_uve);
    }
    // With no supplier code, the links are left alone. The link counts as new when there is no
    // principal one or its code differs: with supplier 12 stored, typing 15 is a new link and
    // typing 12 again is not.
    if (m_fpe.fpeforparcod > 0) {
        const FornecedorProduto *fa = DM.FornecedorPrincipal();
        DM.ValidarFornecedor(m_fpe, !fa || fa->fpeforparcod != m_fpe.fpeforparcod);
        // a principal supplier replaced by another keeps no link of the old one in this company
        DM.DefinirFornecedorPrincipal(m_fpe);
    }
}

// Sets the buttons and fields from the edit state and the user's permissions. mostrar calls it
// after each redraw, and tbGravarClick calls it once more so that the buttons are right after a
// failed save as well. The handlers test the state again themselves and do not rely on a button
// being disabled.
void TFormProduto::atualizarEstado()
{
    const bool editando = DM.Edicao.editando();
    const bool incluindo = DM.Edicao.estado() == TEdicaoProduto::Estado::Insercao;
    const bool temProduto = DM.Edicao.estado() == TEdicaoProduto::Estado::Consulta;
    // The three permissions start as granted, and LerPermissoesMenu changes them for the menu
    // entry of this window.
    bool inc = true, alt = true, exc = true;
    LerPermissoesMenu(inc, alt, exc, QString(), QStringLiteral("formproduto"));
    const auto habilitar = [this](const char *b, bool h) {
        if (QToolButton *t = BotaoBarra(this, QString::fromLatin1(b))) t->setEnabled(h);
    };
    habilitar("tbNovo", !editando && inc);
    habilitar("tbAlterar", temProduto && alt);
    habilitar("tbGravar", editando);
    habilitar("tbExcluir", temProduto && exc);
    habilitar("tbBuscar", !editando);
    habilitar("tbAtualizar", !editando && DM.produto().procod > 0);
    habilitar("tbCopiar", temProduto && inc);
    for (const Campo &c : m_campos) {
        QWidget *w = m_controles.value(c.nome);
        if (auto *e = qobject_cast<QLineEdit *>(w)) {
            // Edits become read-only instead of disabled, so their text can still be selected and
            // copied while the product is only viewed. The quantities and the available total are
            // left out so that they keep the read-only state set when they were made.
            if (!c.nome.startsWith(QLatin1String("DBEditQtde")) && c.nome != QLatin1String("DBEditDisponivel")) e->setReadOnly(!editando);
        } else if (w) {
            w->setEnabled(editando);
        }
    }
    for (QWidget *w : m_somenteEdicao) w->setEnabled(editando);
    // The code can be typed only while a product is being added. In the other states the edit and
    // its list give way to the panel with the code.
    if (QLineEdit *c = edit(QStringLiteral("DBEditProcod"))) c->setVisible(incluindo);
    if (QWidget *b = controle(QStringLiteral("bbProcod"))) b->setVisible(incluindo);
    PanelCodigo->setVisible(!incluindo);
}

// Translates the field name carried by a refused check into the control that shows it. A name that
// is not in the map moves no focus, and the message still appears, so a new check with its own
// field needs an entry here.
void TFormProduto::focarCampo(const QString &campo)
{
    static const QMap<QString, QString> controles = {
        {QStringLiteral("prodes"), QStringLiteral("DBEdit7")},          {QStringLiteral("prodesreduzida"), QStringLiteral("DBEdit34")},
        {QStringLiteral("proref"), QStringLiteral("DBEditRef")},        {QStringLiteral("uvedes"), QStringLiteral("DBEditUVEDes")},
        {QStringLiteral("uvecodbar"), QStringLiteral("DBEditUVECodBar")}, {QStringLiteral("fpeforparcod"), QStringLiteral("DBEditFornecedor")},
        {QStringLiteral("estappcod"), QStringLiteral("DBEditApp")},     {QStringLiteral("prodeppcod"), QStringLiteral("DBEditDepartamento")},
        {QStringLiteral("promarcascod"), QStringLiteral("DBEditMarca")}, {QStringLiteral("proncm"), QStringLiteral("DBEditNCM")}};
    if (QWidget *w = m_controles.value(controles.value(campo))) w->setFocus();
}

void TFormProduto::CarregarTributacao()
{
    // Cleared before the early return, so a new product does not keep the tax rows of the one
    // shown before it.
    GridTributacao->setRowCount(0);
    if (DM.produto().procod <= 0 || DM.produto().novo) return;
    // the NCM shown (one chosen from its list before the save included)
    const QLineEdit *editNcm = edit(QStringLiteral("DBEditNCM"));
    const QString ncm = editNcm && !editNcm->text().trimmed().isEmpty() ? editNcm->text().trimmed() : DM.produto().proncm;
    // The rule of the product comes before the rule of the NCM, column by column: where the
    // product's rule has no destination state, the one of the NCM's rule is used. Both joins are
    // left joins, so either kind of rule is enough, and rows where neither gives a tax group are
    // dropped. The order is regime, origin, destination.
    const auto q = AbrirConsulta(QStringLiteral(
        "select distinct regtribcod, regtribdes, coalesce(tribprouforig, tribuforig) as uforig, coalesce(tribproufdest, tribufdest) as ufdest, "
        " gtcfopcod, gtcod as tribgtcod, gtdes, gtaliqicms "
        "from pro left join tribpro on tribproprocod = procod left join trib on tribncm = :0 "
        "join emp on empparcod = :1 "
        "left join regtrib on regtribcod = coalesce(tribproregtribcod, tribregtribcod) "
        "left join gt on gtcod = coalesce(tribprogtcod, tribgtcod) "
        "where procod = :2 and coalesce(tribprogtcod, tribgtcod) is not null order by 1, 3, 4"),
        {ncm, EmpresaAtual, DM.produto().procod});
    for (q->primeiro(); !q->eof(); q->proximo()) {
        const int r = GridTributacao->rowCount();
        GridTributacao->insertRow(r);
        for (int c = 0; c < 8; ++c) GridTributacao->setItem(r, c, new QTableWidgetItem(ValorTexto(q->valor(c))));
    }
}

// ---------------------------------------------------------------- actions

void TFormProduto::AbrirProduto(int procod)
{
    // Exceptions are not handled here. The handlers in this class that call it wrap the call in
    // ExecutarTratandoExcecao, and a failure to open leaves the screen as it was, since mostrar is
    // not reached.
    Servico.Abrir(procod);
    mostrar();
}

void TFormProduto::tbNovoClick()
{
    if (!exigirDireito(TDireito::Incluir)) return;
    if (DM.Edicao.editando()) return;
    ExecutarTratandoExcecao([this] {
        Servico.Novo();
        mostrar();
        if (QLineEdit *e = edit(QStringLiteral("DBEdit7"))) e->setFocus();
    });
}

void TFormProduto::tbAlterarClick()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    if (DM.Edicao.estado() != TEdicaoProduto::Estado::Consulta) return;
    Servico.Alterar();
    mostrar();
}

void TFormProduto::tbGravarClick()
{
    // The right asked for depends on what is being saved: adding a product needs the right to
    // include, changing one needs the right to alter.
    if (!exigirDireito(DM.Edicao.estado() == TEdicaoProduto::Estado::Insercao ? TDireito::Incluir : TDireito::Alterar)) return;
    if (!DM.Edicao.editando()) return;
    // The order counts: the focused code is checked first, then the screen is read, saved and
    // shown again. After a failure mostrar does not run, so what was typed stays on the screen to
    // be corrected.
    try {
        ValidarCodigoFocadoProduto(this);   // a code typed in the focused edit must exist
        lerTela();
        Servico.Gravar();
        mostrar();
    } catch (const ExcecaoCampoProduto &e) {
        // The exception that names a field is caught ahead of the general one, because only it can
        // say where the focus goes. The focus is moved before the message is shown.
        focarCampo(e.campo());
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    } catch (const Abortar &) {
    } catch (const std::exception &e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
    atualizarEstado();
}

void TFormProduto::tbExcluirClick()
{
    if (!exigirDireito(TDireito::Excluir)) return;
    if (DM.Edicao.estado() != TEdicaoProduto::Estado::Consulta) return;
    ExecutarTratandoExcecao([this] {
        // The description is part of the question, so the user sees which product is about to go.
        if (!ConfirmarExclusao(DM.produto().prodes.trimmed(), QStringLiteral("o Produto"))) return;
        try {
            // A refusal is shown as a warning and returns before mostrar, so the product stays on
            // the screen. Only a deletion that went through redraws the window.
            Servico.Excluir();
        } catch (const Excecao &e) {
            MostrarMensagem(e.mensagem(), tmAdvertencia);
            return;
        }
        mostrar();
    });
}

void TFormProduto::tbBuscarClick()
{
    if (DM.Edicao.editando()) return;
    ExecutarTratandoExcecao([this] {
        // A local edit that is never shown; the search writes the chosen code into it. The code is
        // used only if the search was accepted and the text converts to a number above zero.
        QLineEdit codigo;
        if (PesquisarCodigoSemFonte({&codigo}, {}, TServicoProdutoBase::SQLPesquisa(), false) && codigo.text().toInt() > 0)
            AbrirProduto(codigo.text().toInt());
    });
}

void TFormProduto::tbAtualizarClick()
{
    if (DM.Edicao.editando()) return;
    // Opens the same code again, which replaces the data in hand with what the service reads.
    ExecutarTratandoExcecao([this] { AbrirProduto(DM.produto().procod); });
}

void TFormProduto::tbCopiarClick()
{
    if (!exigirDireito(TDireito::Incluir)) return;
    if (DM.Edicao.estado() != TEdicaoProduto::Estado::Consulta) return;
    ExecutarTratandoExcecao([this] {
        // Duplicar works on the product in hand. mostrar must follow so that m_uve and m_fpe are
        // taken from the duplicate and the fields are unlocked if it is being edited.
        Servico.Duplicar();
        mostrar();
    });
}

// Serves the picture button and F4. The edit state chooses between showing the current picture and
// choosing another.
void TFormProduto::DBTextProArqFotoClick()
{
    ExecutarTratandoExcecao([this] {
        Produto &p = DM.produto();
        const QString atual = p.completo ? p.completo->proarqfoto : QString();
        if (!DM.Edicao.editando()) {
            TFormExibirImagem exibir(this);
            try {
                exibir.DefinirImagem(atual);
            } catch (const Excecao &e) {
                // a missing file is reported and nothing opens
                MostrarMensagem(e.mensagem(), tmAdvertencia);
                return;
            }
            exibir.exec();
            return;
        }
        TFormSelecionarImagem selecionar(this);
        try {
            selecionar.DefinirImagem(atual);
        } catch (const Excecao &) {
            // the file kept is gone: the dialog opens with its path, to choose another
        }
        selecionar.exec();
        // Leaving the dialog without confirming keeps the former path.
        if (!selecionar.confirmado()) return;
        if (!p.completo) p.completo = DadosCompletosProduto();
        // Only the path goes into the product, and it is kept in the database when the product is
        // saved. The edit is updated here because no mostrar follows.
        p.completo->proarqfoto = selecionar.caminho();
        edit(QStringLiteral("DBTextProArqFoto"))->setText(selecionar.caminho());
    });
}

// Handles Esc, F3 and F4 and leaves the other keys to the base form. Setting the key to 0 marks it
// as used, and this is done before any dialog opens or the window closes.
void TFormProduto::FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift)
{
    switch (tecla) {
    case Qt::Key_Escape:
        tecla = 0;
        if (!DM.Edicao.editando()) {
            close();
            return;
        }
        // "No" keeps everything typed, the packaging and the supplier included
        if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) != mrYes) return;
        ExecutarTratandoExcecao([this] {
            // Cancelling changes the product in memory, and mostrar then replaces what was typed,
            // including the copies of the packaging and the supplier.
            Servico.Cancelar();
            mostrar();
        });
        return;
    case Qt::Key_F3:
        tecla = 0;
        if (QLineEdit *e = edit(QStringLiteral("EditBuscaRapida"))) e->setFocus(Qt::ShortcutFocusReason);
        return;
    case Qt::Key_F4:
        tecla = 0;
        DBTextProArqFotoClick();
        return;
    default:
        TFormBase::FormKeyDown(sender, tecla, shift);
    }
}

void TFormProduto::FormKeyPress(QObject *sender, QChar &tecla)
{
    QLineEdit *busca = edit(QStringLiteral("EditBuscaRapida"));
    if (busca && sender == busca) return;   // its own routine: Enter searches
    QLineEdit *codigo = edit(QStringLiteral("DBEditProcod"));
    // A space has no use in a numeric code, so it serves as the key that opens the free codes
    // list. It is cleared in any state, but the list opens only while a product is being added.
    if (codigo && sender == codigo && tecla == u' ') {
        tecla = QChar();
        if (DM.Edicao.estado() == TEdicaoProduto::Estado::Insercao)
            if (auto *lista = qobject_cast<QAbstractButton *>(controle(QStringLiteral("bbProcod")))) lista->click();
        return;
    }
    TFormBase::FormKeyPress(sender, tecla);
}

void TFormProduto::FormClose(QObject *sender, TAcaoFechar &acao)
{
    // The save is handed over as a callback. tbGravarClick shows its own errors and returns
    // normally, so its return alone does not mean that the product was saved. When leaving is not
    // confirmed, caNone keeps the window open.
    if (!ConfirmarSaidaProduto(DM, Servico, [this] { tbGravarClick(); })) {
        acao = TAcaoFechar::caNone;
        return;
    }
    TFormBase::FormClose(sender, acao);
}

void TFormProduto::BuscaRapida(const QString &codBarras)
{
    const QString cb = codBarras.trimmed();
    QLineEdit *descricao = edit(QStringLiteral("DBEdit7"));
    // to the description, or past it while the product is only shown (read-only)
    if (cb.isEmpty()) {
        FocarControleOuProximo(descricao);
        return;
    }
    ExecutarTratandoExcecao([this, cb, descricao] {
        // the barcode is bound, never written into the statement
        const int procod = ValorInteiro(
            SelecionarValor(QStringLiteral("select procod from pro join uve on uveprocod = procod and uvecodbar = :0 limit 1"), cb));
        // Nothing has been touched at this point, so a barcode that is not found leaves the
        // current product, and any edit in progress, as it was. The focus goes back to the search
        // box for another try.
        if (procod <= 0) {
            MostrarMensagem(QStringLiteral("Não foi possível encontrar o produto com o parâmetro '") + cb + QStringLiteral("'"), tmInformacao);
            if (QLineEdit *busca = edit(QStringLiteral("EditBuscaRapida"))) busca->setFocus();
            return;
        }
        // An open edit is cancelled only once a product has been found, and before AbrirProduto
        // loads the other one over it.
        if (DM.Edicao.editando()) Servico.Cancelar();
        AbrirProduto(procod);
        FocarControleOuProximo(descricao);
    });
}
