// The "Produto" tab of the product window: classification, brand, family, application,
// commission category, picture, and the sale packagings typed in a panel above their grid.
#include "registers/products/window/FormPro.h"

#include "framework/input/SelecaoArquivo.h"
#include "framework/search/EscolhaSimples.h"

#include "framework/core/Aplicacao.h"
#include "framework/crud/PerguntaRegistroExistente.h"
#include "framework/data/FormatoCampo.h"
#include "framework/forms/Mensagem.h"
#include "framework/forms/PaginaRolavel.h"
#include "framework/input/CompCtrl.h"
#include "framework/input/RotinaTecla.h"
#include "framework/input/TratamentoTeclas.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/text/TextoParaValor.h"
#include "registers/products/classification/CriadorLookUpDepartamentalizacao.h"
#include "registers/products/window/ImagemProduto.h"
#include "registers/products/window/LookupsProduto.h"
#include "shell/DespachoRotinas.h"
#include "shell/MenuClassico.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// One control of the packaging panel. nome is both the object name and the key that edit() and the
// two member tables below use, so a renamed control has to change in each place. inicial is the
// text LimparPainelEmbalagem puts back.
struct CampoPainelUve {
    const char *nome;
    const char *rotulo;
    const char *inicial;
};

// The packaging panel in the order Enter walks it; an empty control starts with its value.
const CampoPainelUve kPainelUve[] = {
    {"EditUveDes", "Embalagem", ""},         {"EditUveUn", "UN", "UN"},           {"EditUveCodBar", "Cod.Barras", ""},
    {"EditUveMult", "Mult", "1"},            {"EditUveDivisor", "Divisor", "1"},  {"EditUvePesoLiq", "Peso Líq.", "0"},
    {"EditUvePesoBruto", "Peso Bruto", "0"}, {"EditUveAltura", "Altura", "0"},    {"EditUveLargura", "Largura", "0"},
    {"EditUveProfundidade", "Profundidade", "0"}, {"EditUveVolume", "Volume", "0"}, {"EditUveLitros", "Litros", "0"},
    {"EditUvePercDif", "%Dif.Pr", "0"},      {"EditUveDispVen", "Disp.Ven", "S"}, {"EditUveDispEntr", "Disp.Entr", "S"},
    {"EditUveDispEtiq", "Disp.Etiq", "N"},   {"EditUveFrac", "Vende Qtde Frac.", "N"}, {"EditUveDispFV", "Disp.FV", "S"},
};

// Shared by the grid and the panel, so a number looks the same in both. The pattern groups
// thousands and shows decimals where there are some, up to four. The panel's text is later read
// back by TextoParaValor.
QString textoValorUve(const Decimal &v) { return FormatarNumero(QStringLiteral("#,##0.####"), v); }

// The panel's controls and the packaging's members they show and take, both ways.
const std::pair<const char *, Decimal EmbalagemProduto::*> kValoresPainelUve[] = {
    {"EditUveMult", &EmbalagemProduto::uvemult},         {"EditUveDivisor", &EmbalagemProduto::uvedivunit},
    {"EditUvePesoLiq", &EmbalagemProduto::uvepesoliq},   {"EditUvePesoBruto", &EmbalagemProduto::uvepesobruto},
    {"EditUveAltura", &EmbalagemProduto::uvealtura},     {"EditUveLargura", &EmbalagemProduto::uvelargura},
    {"EditUveProfundidade", &EmbalagemProduto::uveprofundidade}, {"EditUveVolume", &EmbalagemProduto::uvevolume},
    {"EditUveLitros", &EmbalagemProduto::uvelitro},      {"EditUvePercDif", &EmbalagemProduto::uvepercdifpreco}};
// The text half of the pairing: these eight and the ten decimals above cover the eighteen entries
// of kPainelUve. The type is missing because it lives in a combo box, which the load and save code
// handles by hand. A new panel field needs a row in kPainelUve and in one of these two tables, or
// it would be shown but not loaded or saved.
const std::pair<const char *, QString EmbalagemProduto::*> kTextosPainelUve[] = {
    {"EditUveDes", &EmbalagemProduto::uvedes},           {"EditUveUn", &EmbalagemProduto::uveun},
    {"EditUveCodBar", &EmbalagemProduto::uvecodbar},     {"EditUveDispVen", &EmbalagemProduto::uvedispven},
    {"EditUveDispEntr", &EmbalagemProduto::uvedispentr}, {"EditUveDispEtiq", &EmbalagemProduto::uvedispetiq},
    {"EditUveFrac", &EmbalagemProduto::uvepermitirvendafracionada}, {"EditUveDispFV", &EmbalagemProduto::uvedispfv}};

} // namespace

// Builds the tab from top to bottom and connects it. Controls are found again by object name
// through edit() and controle(), so a control has to be created and registered before the code
// that looks it up runs.
void TFormPro::criarPaginaProduto()
{
    auto *pagina = new QWidget;
    pagina->setObjectName(QStringLiteral("TabSheetProduto"));
    auto *l = new QVBoxLayout(pagina);

    auto *classificacao = new QGroupBox(QStringLiteral("Classificação"), pagina);
    auto *g = new QGridLayout(classificacao);
    int linha = 0;
    // Places one code row: label, code, list button, optional "+" button, description. It creates
    // just the label; the other widgets are fetched by name, so novoCodigo must already have run
    // for that row. mais works as a flag: when it is null, column 3 stays empty and the
    // description still lands in column 4, keeping the rows aligned.
    const auto linhaCodigo = [&](const char *rotulo, QLineEdit *codigo, const char *botao, const char *descricao, const char *mais) {
        g->addWidget(new QLabel(QString::fromUtf8(rotulo), classificacao), linha, 0);
        g->addWidget(codigo, linha, 1);
        g->addWidget(controle(QString::fromLatin1(botao)), linha, 2);
        if (mais) g->addWidget(controle(QString::fromLatin1(botao) + QStringLiteral("Mais")), linha, 3);
        g->addWidget(controle(QString::fromUtf8(descricao)), linha, 4);
        Q_UNUSED(mais);
        ++linha;
    };
    // the four levels; their lookups are tied together below
    QLineEdit *depp = novoCodigo(classificacao, "DBEditDeppCod", "bbDepp", "EditDeppDes", LookupsProduto::Departamento());
    QLineEdit *secp = novoCodigo(classificacao, "DBEditSecpCod", "bbSecp", "EditSecpDes", LookupsProduto::Secao());
    QLineEdit *cat = novoCodigo(classificacao, "DBEditCatCod", "bbCat", "EditCatDes", LookupsProduto::Categoria());
    QLineEdit *scat = novoCodigo(classificacao, "DBEditScatCod", "bbSCat", "EditScatDes", LookupsProduto::SubCategoria());
    linhaCodigo("Departamento", depp, "bbDepp", "EditDeppDes", "+");
    linhaCodigo("Seção", secp, "bbSecp", "EditSecpDes", "+");
    linhaCodigo("Categoria", cat, "bbCat", "EditCatDes", "+");
    linhaCodigo("SubCategoria", scat, "bbSCat", "EditScatDes", "+");
    // Takes the levels from the widest to the narrowest, with code, description and button for
    // each. The buttons are cast because controle() returns a more general widget type.
    m_departamentos = new TCriadorLookUpDepartamentalizacao(
        depp, edit(QStringLiteral("EditDeppDes")), qobject_cast<QAbstractButton *>(controle(QStringLiteral("bbDepp"))), secp,
        edit(QStringLiteral("EditSecpDes")), qobject_cast<QAbstractButton *>(controle(QStringLiteral("bbSecp"))), cat,
        edit(QStringLiteral("EditCatDes")), qobject_cast<QAbstractButton *>(controle(QStringLiteral("bbCat"))), scat,
        edit(QStringLiteral("EditScatDes")), qobject_cast<QAbstractButton *>(controle(QStringLiteral("bbSCat"))), this);
    // novoCodigo is an argument here, so it runs before the body of linhaCodigo looks up the
    // button and description by name.
    linhaCodigo("Marca", novoCodigo(classificacao, "DBEditMarcaCod", "bbMarca", "EditMarcaDes", LookupsProduto::Marca()), "bbMarca",
                "EditMarcaDes", "+");
    linhaCodigo("Família", novoCodigo(classificacao, "DBEditFamCod", "bbFam", "EditFamDes", LookupsProduto::Familia()), "bbFam", "EditFamDes",
                "+");
    linhaCodigo("Aplicação", novoCodigo(classificacao, "DBEditAppCod", "bbApp", "EditAppDes", LookupsProduto::Aplicacao()), "bbApp",
                "EditAppDes", nullptr);
    linhaCodigo("Cat. Comissão", novoCodigo(classificacao, "DBEditCeCod", "bbCe", "EditCeDes", LookupsProduto::Comissao()), "bbCe", "EditCeDes",
                nullptr);
    linhaCodigo("Agrupamento",
                novoCodigo(classificacao, "DBEditAgrupamento", "bbAgrupamento", "EditAgrupamentoDes", LookupsProduto::Agrupamento()),
                "bbAgrupamento", "EditAgrupamentoDes", nullptr);

    auto *topo = new QHBoxLayout;
    topo->addWidget(classificacao, 3);
    auto *imagem = new QGroupBox(QStringLiteral("Imagem"), pagina);
    auto *li = new QVBoxLayout(imagem);
    FrameImagem = new TFrameImgPro(imagem);
    li->addWidget(FrameImagem, 1);
    QLineEdit *arquivo = novoEdit(imagem, QStringLiteral("EditArqFoto"));
    // The path comes from the file picker or is cleared by the "X" button; typing one would not
    // load a picture.
    arquivo->setReadOnly(true);
    li->addWidget(arquivo);
    auto *botoesImagem = new QHBoxLayout;
    auto *buscar = new QToolButton(imagem);
    buscar->setObjectName(QStringLiteral("btBuscarImagem"));
    buscar->setText(QStringLiteral("Buscar imagem"));
    auto *limpar = new QToolButton(imagem);
    limpar->setObjectName(QStringLiteral("btLimparImagem"));
    limpar->setText(QStringLiteral("X"));
    m_somenteEdicao << buscar << limpar;
    botoesImagem->addWidget(buscar);
    botoesImagem->addWidget(limpar);
    li->addLayout(botoesImagem);
    // An empty answer from the picker means it was cancelled, and the present path and picture
    // stay as they are. arquivo is captured by value because the connection outlives this method's
    // local variables.
    connect(buscar, &QToolButton::clicked, this, [this, arquivo] {
        const QString escolhido = EscolherArquivo(this, QStringLiteral("Buscar imagem"), QString(), FiltroImagemJPEG());
        if (escolhido.isEmpty()) return;
        arquivo->setText(escolhido);
        ExecutarTratandoExcecao([&] { FrameImagem->CarregarImagem(escolhido); });
    });
    // Clearing goes through the same loading routine with an empty path, so the text and the
    // picture change together.
    connect(limpar, &QToolButton::clicked, this, [this, arquivo] {
        arquivo->clear();
        ExecutarTratandoExcecao([&] { FrameImagem->CarregarImagem(QString()); });
    });
    topo->addWidget(imagem, 1);
    l->addLayout(topo);

    // packagings
    auto *embalagens = new QGroupBox(QStringLiteral("Embalagens de venda"), pagina);
    embalagens->setObjectName(QStringLiteral("GroupBoxEmbalagens"));
    auto *le = new QVBoxLayout(embalagens);
    auto *painel = new QGridLayout;
    int coluna = 0, linhaPainel = 0;
    auto *tipo = new QComboBox(embalagens);
    tipo->setObjectName(QStringLiteral("ComboUveTipo"));
    // The item data, "P" or "A", is what a packaging stores; the label is for display. The order
    // matters as well: other methods select index 0 for principal and 1 for alternative.
    tipo->addItem(QStringLiteral("Principal"), QStringLiteral("P"));
    tipo->addItem(QStringLiteral("Alternativo"), QStringLiteral("A"));
    // The combo is not made by a helper such as novoEdit, so it is registered by hand for
    // controle() to find it later.
    m_controles.insert(tipo->objectName(), tipo);
    m_somenteEdicao << tipo;
    // Lays the fields out ten columns wide, labels on the even grid rows and controls on the odd
    // ones. The description takes column 0, the type combo column 1 and the unit column 2, so
    // Largura fills column 9 and Profundidade starts the second line, with its label on row 2 and
    // its control on row 3.
    for (const CampoPainelUve &c : kPainelUve) {
        QLineEdit *e = novoEdit(embalagens, QString::fromLatin1(c.nome), c.nome == std::string_view("EditUveDes") ? 20 : 14);
        m_somenteEdicao << e;
        // The input rule is chosen by name, compared through string_view because two plain char
        // pointers would compare addresses. The "EditUveDisp" prefix covers the four availability
        // flags. Whatever is not named falls to the last branch and accepts decimals, so a new
        // text field needs its own case here.
        if (c.nome == std::string_view("EditUveDes") || c.nome == std::string_view("EditUveUn")) TCompCtrl::Create(e)->MaiusculasSemAcento();
        else if (c.nome == std::string_view("EditUveCodBar")) TCompCtrl::Create(e)->SomenteNumeros();
        else if (QString::fromLatin1(c.nome).startsWith(QLatin1String("EditUveDisp")) || c.nome == std::string_view("EditUveFrac"))
            TCompCtrl::Create(e)->SomenteLetras();
        else TCompCtrl::Create(e)->SomenteValorDecimal();
        painel->addWidget(new QLabel(QString::fromUtf8(c.rotulo), embalagens), linhaPainel * 2, coluna);
        if (c.nome == std::string_view("EditUveUn")) {
            // the unit's "+" opens the unit register
            auto *celula = new QWidget(embalagens);
            auto *lc = new QHBoxLayout(celula);
            lc->setContentsMargins(0, 0, 0, 0);
            // The unit shares one grid cell with its list button, description and "+", so the edit
            // moves into the cell widget that holds them in a row.
            e->setParent(celula);
            e->setMaxLength(2);
            lc->addWidget(e);
            // the unit's list and description, from the unit register
            const ControlesCodigoProduto un =
                CriarControlesCodigoProduto(celula, e, QStringLiteral("bbUveUn"), QStringLiteral("EditUveUnDes"), LookupsProduto::Unidade());
            // The casts give the list a single element type, which the loop needs to deduce it.
            // These helpers are created outside novoCodigo, hence the registration by name here.
            for (QWidget *w : {static_cast<QWidget *>(un.lista), static_cast<QWidget *>(un.descricao), static_cast<QWidget *>(un.mais)}) {
                m_controles.insert(w->objectName(), w);
                lc->addWidget(w);
            }
            // The description is left out of this list since it only displays what the unit
            // register returns.
            m_somenteEdicao << un.lista << un.mais;
            painel->addWidget(celula, linhaPainel * 2 + 1, coluna);
        } else {
            painel->addWidget(e, linhaPainel * 2 + 1, coluna);
        }
        // The type has no row in kPainelUve, so it is slipped in right after the description and
        // uses up one more column.
        if (c.nome == std::string_view("EditUveDes")) {
            ++coluna;
            painel->addWidget(new QLabel(QStringLiteral("Tipo"), embalagens), linhaPainel * 2, coluna);
            painel->addWidget(tipo, linhaPainel * 2 + 1, coluna);
        }
        if (++coluna >= 10) {
            coluna = 0;
            ++linhaPainel;
        }
    }
    le->addLayout(painel);
    GridUVE = new QTableWidget(embalagens);
    GridUVE->setObjectName(QStringLiteral("DBGridUVE"));
    // Cells are not edited in place. A change goes through the panel, where GravarEmbalagem
    // receives the whole packaging.
    GridUVE->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridUVE->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The 19 columns and the order of their headings must match the list of values built in
    // mostrarEmbalagens, which fills cells by position. That order differs from the panel's: the
    // flags run in another sequence here.
    GridUVE->setColumnCount(19);
    GridUVE->setHorizontalHeaderLabels({"Embalagem", "Tipo", "UN", "Mult", "Divisor", "Cód. Barras", "Peso Líq.", "Peso Bruto", "Altura",
                                        "Largura", "Profundidade", "Volume", "Litros", "%Dif.Pr", "Vende Qtde Frac.", "Disp.Etiq",
                                        "Disp. Entr", "Disp. Venda", "Disp. FV"});
    GridUVE->setMinimumHeight(90);
    le->addWidget(GridUVE, 1);
    l->addWidget(embalagens, 1);

    // editingFinished comes with Enter and also when focus leaves, so the load can be triggered
    // again for the same text. m_embalagemAnterior keeps the question from being repeated once a
    // packaging is loaded.
    connect(edit(QStringLiteral("EditUveDes")), &QLineEdit::editingFinished, this, [this] {
        ExecutarTratandoExcecao([this] { CarregarEmbalagemPainel(); });
    });
    DeclararEnterProprio(edit(QStringLiteral("EditUveDispFV")));
    // Enter on the last field saves the packaging. The key is blanked first so that it is not
    // processed further as an ordinary Enter.
    InstalarRotinaTecla(edit(QStringLiteral("EditUveDispFV")), [this](QChar &t) {
        if (t != u'\r') return;
        t = QChar();
        IncluirEmbalagem();
    });
    connect(GridUVE, &QTableWidget::cellDoubleClicked, this, [this](int linhaGrade, int) {
        // Outside editing a double click does nothing. The item test covers a cell without
        // content, where item() returns null.
        if (!Edicao.editando() || !GridUVE->item(linhaGrade, 0)) return;
        edit(QStringLiteral("EditUveDes"))->setText(GridUVE->item(linhaGrade, 0)->text());
        // setText does not emit editingFinished, so the load is called directly.
        ExecutarTratandoExcecao([this] { CarregarEmbalagemPainel(); });
    });
    PaginaProduto = AdicionarPaginaRolavel(PageControl, pagina, QStringLiteral("Produto"));
    // Comes last because it writes to the panel's controls and asks for the suggested type; they
    // must exist by now.
    LimparPainelEmbalagem();
}

// Returns the panel to the state for a new packaging: initial texts, suggested type and no
// packaging being changed.
void TFormPro::LimparPainelEmbalagem()
{
    for (const CampoPainelUve &c : kPainelUve)
        if (QLineEdit *e = edit(QString::fromLatin1(c.nome))) e->setText(QString::fromLatin1(c.inicial));
    if (auto *tipo = qobject_cast<QComboBox *>(controle(QStringLiteral("ComboUveTipo"))))
        tipo->setCurrentIndex(Edicao.TipoSugeridoEmbalagem(QString(), QString()) == QLatin1String("A") ? 1 : 0);
    // Without this the next inclusion would be handed to GravarEmbalagem as a change to the
    // packaging loaded before.
    m_embalagemAnterior.clear();
}

// Redraws the grid from the product in memory, so it has to be called after a change to the list.
// Row i shows list position i.
void TFormPro::mostrarEmbalagens()
{
    const QList<EmbalagemProduto> &lista = Edicao.produto.embalagens;
    // Rows beyond the new size are dropped, so a deleted packaging does not linger at the bottom.
    GridUVE->setRowCount(int(lista.size()));
    for (int i = 0; i < lista.size(); ++i) {
        const EmbalagemProduto &e = lista[i];
        const QStringList valores = {e.uvedes, e.uvetipo == QLatin1String("P") ? QStringLiteral("Principal") : QStringLiteral("Alternativo"),
                                     e.uveun, textoValorUve(e.uvemult), textoValorUve(e.uvedivunit), e.uvecodbar,
                                     textoValorUve(e.uvepesoliq), textoValorUve(e.uvepesobruto), textoValorUve(e.uvealtura),
                                     textoValorUve(e.uvelargura), textoValorUve(e.uveprofundidade), textoValorUve(e.uvevolume),
                                     textoValorUve(e.uvelitro), textoValorUve(e.uvepercdifpreco), e.uvepermitirvendafracionada,
                                     e.uvedispetiq, e.uvedispentr, e.uvedispven, e.uvedispfv};
        // The table owns its items, and setItem deletes the one it replaces, so repeated redraws
        // do not pile up items.
        for (int c = 0; c < valores.size(); ++c) GridUVE->setItem(i, c, new QTableWidgetItem(valores[c]));
    }
}

// Returns the code of the first packaging, in list order, that is open to the sales force and has
// a nonzero code, or 0 if there is none. With codes 0, 12 and 15 flagged "S", "N" and "S", the
// result is 15.
int TFormPro::PrimeiraEmbalagemForcaVendas() const
{
    for (const EmbalagemProduto &e : Edicao.produto.embalagens)
        if (e.uvedispfv == QLatin1String("S") && e.uvecod != 0) return e.uvecod;
    return 0;
}

// Reacts to the description typed in the panel. An unknown one starts a new packaging; a known one
// leads to the question whether to change it, delete it or give up.
void TFormPro::CarregarEmbalagemPainel()
{
    if (!Edicao.editando()) return;
    const QString descricao = edit(QStringLiteral("EditUveDes"))->text().trimmed();
    auto *tipo = qobject_cast<QComboBox *>(controle(QStringLiteral("ComboUveTipo")));
    const int i = descricao.isEmpty() ? -1 : Edicao.IndiceEmbalagem(descricao);
    // Nothing is asked for a new description or for the one already loaded. The type is suggested
    // again just while no packaging is loaded. If "CX 12" was loaded and is renamed to the unused
    // "CX 24", its type stays as chosen.
    if (i < 0 || descricao == m_embalagemAnterior) {
        if (m_embalagemAnterior.isEmpty())
            tipo->setCurrentIndex(Edicao.TipoSugeridoEmbalagem(descricao, QString()) == QLatin1String("A") ? 1 : 0);
        return;
    }
    const QString resposta = PerguntarRegistroExistente();
    if (resposta == QLatin1String("mrAlterar")) {
        // Works on a copy, so the values stay fixed while the controls are being filled.
        const EmbalagemProduto e = Edicao.produto.embalagens[i];
        tipo->setCurrentIndex(e.uvetipo == QLatin1String("P") ? 0 : 1);
        for (const auto &[nome, membro] : kTextosPainelUve) edit(QString::fromLatin1(nome))->setText(e.*membro);
        for (const auto &[nome, membro] : kValoresPainelUve) edit(QString::fromLatin1(nome))->setText(textoValorUve(e.*membro));
        // Remembers the stored description as the key of the change. IncluirEmbalagem passes it
        // on, so a packaging can be renamed and still be matched to its old entry.
        m_embalagemAnterior = e.uvedes;
    } else if (resposta == QLatin1String("mrExcluir")) {
        try {
            Edicao.ExcluirEmbalagem(descricao);
        } catch (const Excecao &e) {
            // A refused deletion is reported here, and the grid and panel are still refreshed
            // afterwards.
            MostrarMensagem(e.mensagem(), tmInformacao);
        }
        mostrarEmbalagens();
        LimparPainelEmbalagem();
    } else {
        // Other answers abandon the typed description, so the panel does not hold the name of an
        // existing packaging without its data.
        LimparPainelEmbalagem();
    }
}

// Builds a packaging from the panel and hands it to GravarEmbalagem. The grid is redrawn and the
// panel cleared after that call succeeds; if it throws, the typed values stay for correction.
void TFormPro::IncluirEmbalagem()
{
    if (!Edicao.editando()) return;
    try {
        const auto texto = [this](const char *nome) { return edit(QString::fromLatin1(nome))->text().trimmed(); };
        const auto valor = [&](const char *nome) {
            const QString t = texto(nome);
            // An emptied number field counts as 0 and is not sent to the parser.
            return t.isEmpty() ? Decimal(0) : TextoParaValor(t);
        };
        // Starts from a new object, so members without a control in the panel, such as uvecod, are
        // not carried over from the loaded packaging here.
        EmbalagemProduto e;
        for (const auto &[nome, membro] : kTextosPainelUve) e.*membro = texto(nome);
        for (const auto &[nome, membro] : kValoresPainelUve) e.*membro = valor(nome);
        e.uvetipo = qobject_cast<QComboBox *>(controle(QStringLiteral("ComboUveTipo")))->currentData().toString();
        // valor() gives 0 both for an empty field and for a typed "0". These flags keep the
        // difference for the two weights and the volume: "" sets pesoLiquido to true, "0" leaves
        // it false.
        VaziosEmbalagem vazios;
        vazios.pesoLiquido = texto("EditUvePesoLiq").isEmpty();
        vazios.pesoBruto = texto("EditUvePesoBruto").isEmpty();
        vazios.volume = texto("EditUveVolume").isEmpty();
        Edicao.GravarEmbalagem(e, m_embalagemAnterior, vazios);
        mostrarEmbalagens();
        LimparPainelEmbalagem();
        // Focus returns to the first field so that several packagings can be typed in a row.
        edit(QStringLiteral("EditUveDes"))->setFocus();
    } catch (const ExcecaoCampoProduto &e) {
        // This handler stands before the general one because it knows which field failed and can
        // move the focus there before the message appears.
        focarCampo(e.campo());
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    } catch (const std::exception &e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}
