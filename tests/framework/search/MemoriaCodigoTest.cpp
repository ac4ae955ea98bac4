/*
 * Exercises a register's code field and the search that fills it, using real Qt widgets. The
 * functions under test share three globals: CodigoMemorizado holds the remembered code,
 * PodeMemorizar says whether a new one may be taken, and TextosDescricaoGuardados keeps the texts
 * of the description controls. Entering a field saves code and descriptions, and a later call puts
 * the descriptions back or clears them. A search result travels from a model row into the controls
 * by field name, and focus then moves on. Since the globals outlive a test, they are reset before
 * every one, and outcomes are read from texts, focus and signal counters.
 */
#include "framework/input/DestaqueCampo.h"
#include "framework/search/MemoriaCodigo.h"
#include "framework/search/RetornoPesquisa.h"
#include "framework/search/TextosDescricao.h"
#include "framework/input/TratamentoTeclas.h"
#include "support/JanelaTeste.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A register's code edit with two description controls and its search button.
struct JanelaCodigo {
    // Must stay the first member: the controls below take its address as parent while they are
    // being initialised, and its destructor deletes them.
    QWidget janela;
    QLineEdit *codigo = new QLineEdit(&janela);
    QLineEdit *nome = new QLineEdit(&janela);
    QLabel *cidade = new QLabel(&janela);
    QLineEdit *proximo = new QLineEdit(&janela);
    QPushButton *buscar = new QPushButton(QStringLiteral("Buscar"), &janela);
    int buscas = 0;
    // editingFinished comes with Enter but also when focus leaves, while returnPressed needs the
    // key. Comparing the two counters tells a plain exit from an Enter.
    int saidasCodigo = 0;
    int entersCodigo = 0;
    JanelaCodigo()
    {
        auto *l = new QVBoxLayout(&janela);
        for (QWidget *w : std::initializer_list<QWidget *>{codigo, nome, cidade, proximo, buscar}) l->addWidget(w);
        QObject::connect(buscar, &QPushButton::clicked, [this] { ++buscas; });
        QObject::connect(codigo, &QLineEdit::editingFinished, [this] { ++saidasCodigo; });
        QObject::connect(codigo, &QLineEdit::returnPressed, [this] { ++entersCodigo; });
    }
    // The saved texts follow this order, so index 0 is nome and index 1 is cidade. An edit and a
    // label are mixed so that both kinds are read and written.
    QList<QWidget *> descricoes() { return {nome, cidade}; }
    // Needed before a check on QApplication::focusWidget(), because Qt reports a focus widget only
    // for an active window.
    void ativar() { AtivarJanela(&janela); }
};

class MemoriaCodigoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Remembering switches this flag off, so without the reset a test that runs after another
        // would remember nothing.
        PodeMemorizar = true;
        CodigoMemorizado.clear();
        TextosDescricaoGuardados.clear();
    }
};

TEST_F(MemoriaCodigoTest, EntrarLembraOCodigoSemZerosEAsDescricoes)
{
    JanelaCodigo j;
    AplicarAparenciaDestaque(j.codigo);
    // The leading zeros are dropped when the code is remembered, so "0042" is kept as "42".
    j.codigo->setText(QStringLiteral("0042"));
    j.nome->setText(QStringLiteral("ATACADO BOA VISTA"));
    j.cidade->setText(QStringLiteral("CURITIBA"));
    EntrarCampoCodigo(j.codigo, j.descricoes());
    EXPECT_FALSE(DestacadoCampo(j.codigo));   // a code edit is not highlighted
    EXPECT_EQ(CodigoMemorizado, QStringLiteral("42"));
    EXPECT_FALSE(PodeMemorizar);
    EXPECT_EQ(TextosDescricaoGuardados, (QStringList{"ATACADO BOA VISTA", "CURITIBA"}));

    // memory off: entering again remembers nothing new
    j.codigo->setText(QStringLiteral("7"));
    EntrarCampoCodigo(j.codigo, j.descricoes());
    EXPECT_EQ(CodigoMemorizado, QStringLiteral("42"));

    // the code stayed: the descriptions come back
    j.nome->clear();
    j.cidade->clear();
    // Mode p writes the saved texts back and then empties the list. Both controls were cleared
    // just before, so the texts can only come from there.
    GuardarTextosDescricao(j.descricoes(), u'p');
    EXPECT_EQ(j.nome->text(), QStringLiteral("ATACADO BOA VISTA"));
    EXPECT_EQ(j.cidade->text(), QStringLiteral("CURITIBA"));
    EXPECT_TRUE(TextosDescricaoGuardados.isEmpty());
}

TEST_F(MemoriaCodigoTest, GuardarTextosSemCodigoLimpa)
{
    JanelaCodigo j;
    j.nome->setText(QStringLiteral("X"));
    CodigoMemorizado = QStringLiteral("5");
    GuardarTextosDescricao(j.descricoes(), u'r');
    // cidade was never filled but still gets an entry, which keeps the list aligned with the
    // controls.
    EXPECT_EQ(TextosDescricaoGuardados, (QStringList{"X", ""}));
    CodigoMemorizado.clear();   // no code remembered: "r" clears instead of remembering
    GuardarTextosDescricao(j.descricoes(), u'r');
    // Clearing blanks the entries and keeps their number, two for two controls.
    EXPECT_EQ(TextosDescricaoGuardados, (QStringList{"", ""}));
    CodigoMemorizado = QStringLiteral("5");
    GuardarTextosDescricao({j.nome}, u'?');   // another mode only resizes
    EXPECT_EQ(TextosDescricaoGuardados.size(), 1);
}

TEST_F(MemoriaCodigoTest, LimparDescricoesQuandoOCodigoMuda)
{
    struct Caso {
        const char *nome;
        bool ligado;          // a data-aware edit (with its field value)
        QVariant campo;
        const char *texto;
        bool limpa;
    };
    // With a field value the comparison is numeric: "0042" equals 42 and "000" equals 0, so the
    // descriptions stay, while "43" differs and clears them.
    const Caso casos[] = {
        {"campo 42, texto 0042", true, 42, "0042", false},
        {"campo 42, texto 43", true, 42, "43", true},
        {"campo 0, texto 000", true, 0, "000", false},
        {"edit simples sempre limpa", false, {}, "42", true},
    };
    for (const Caso &c : casos) {
        JanelaCodigo j;
        j.nome->setText(QStringLiteral("ATACADO"));
        j.cidade->setText(QStringLiteral("CURITIBA"));
        j.codigo->setText(QLatin1String(c.texto));
        // The shorter call has no field value to compare with, so it clears whatever the code text
        // is.
        if (c.ligado) LimparDescricoesCodigoAlterado(j.codigo, j.descricoes(), c.campo);
        else LimparDescricoesCodigoAlterado(j.codigo, j.descricoes());
        EXPECT_EQ(j.nome->text().isEmpty(), c.limpa) << c.nome;
        EXPECT_EQ(j.cidade->text().isEmpty(), c.limpa) << c.nome;
    }
    // an empty first description leaves the others alone
    JanelaCodigo j;
    // nome stays empty here. The first description decides whether there is anything to clear, so
    // cidade survives a call that would otherwise empty it.
    j.cidade->setText(QStringLiteral("CURITIBA"));
    LimparDescricoesCodigoAlterado(j.codigo, j.descricoes());
    EXPECT_EQ(j.cidade->text(), QStringLiteral("CURITIBA"));
}

TEST_F(MemoriaCodigoTest, EspacoAbreAPesquisa)
{
    struct Caso {
        const char *nome;
        bool somenteLeitura;
        bool emEdicao;
        int buscas;
    };
    const Caso casos[] = {
        {"edit livre", false, true, 1},
        {"somente leitura", true, true, 0},
        {"ligado a dados fora de edição", false, false, 0},
    };
    for (const Caso &c : casos) {
        JanelaCodigo j;
        j.codigo->setReadOnly(c.somenteLeitura);
        QChar tecla = u' ';
        // The key goes in by reference and comes back null once handled. That happens even when
        // the search is refused, so the two refused cases differ from the first only in the click
        // count.
        AbrirPesquisaComEspaco(j.codigo, tecla, j.buscar, c.emEdicao);
        EXPECT_TRUE(tecla.isNull()) << c.nome;   // the blank is never typed
        EXPECT_EQ(j.buscas, c.buscas) << c.nome;
    }
    JanelaCodigo j;
    QChar tecla = u'5';
    AbrirPesquisaComEspaco(j.codigo, tecla, j.buscar);
    EXPECT_EQ(tecla, QChar(u'5'));
    EXPECT_EQ(j.buscas, 0);
}

TEST_F(MemoriaCodigoTest, NovoRegistroEsqueceOCodigo)
{
    JanelaCodigo j;
    j.ativar();
    CodigoMemorizado = QStringLiteral("42");
    // One call does both jobs: it moves the focus and drops the remembered code.
    FocarCampoNovoRegistro(j.nome);
    EXPECT_TRUE(CodigoMemorizado.isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), j.nome);
    MemorizarTextoCampo(QStringLiteral("0042"));
    EXPECT_EQ(CodigoMemorizado, QStringLiteral("0042"));   // a grid field keeps its zeros
    EXPECT_FALSE(PodeMemorizar);
}

TEST_F(MemoriaCodigoTest, DestaqueNaEntradaENormalNaSaida)
{
    // each in a window of its own: a window shows one highlighted field at a time
    QWidget janelas[4];
    // Declared after janelas so that they are destroyed first. In the opposite order a window
    // would try to delete children that live on the stack.
    QLineEdit edit(&janelas[0]), desabilitado(&janelas[1]);
    QComboBox combo(&janelas[2]);
    QPushButton botao(&janelas[3]);
    for (QWidget *w : std::initializer_list<QWidget *>{&edit, &desabilitado, &combo, &botao}) DestacarCampo(w);
    EXPECT_TRUE(DestacadoCampo(&edit));
    EXPECT_EQ(edit.palette().color(QPalette::Text), QColor(Qt::white));
    EXPECT_EQ(edit.palette().color(QPalette::Base), QColor(0x00, 0x80, 0xC0));
    EXPECT_TRUE(DestacadoCampo(&combo));
    EXPECT_FALSE(DestacadoCampo(&botao));   // not an input control
    // Disabled only after the highlight was applied, so there are highlight colours to keep when
    // the restore skips it.
    desabilitado.setEnabled(false);
    for (QWidget *w : std::initializer_list<QWidget *>{&edit, &desabilitado, &combo}) RestaurarCorCampo(w);
    EXPECT_FALSE(DestacadoCampo(&edit));
    EXPECT_EQ(edit.palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_FALSE(DestacadoCampo(&combo));
    EXPECT_TRUE(DestacadoCampo(&desabilitado));   // a disabled edit keeps its colours
}

// The chosen row of a search over parties.
QStandardItemModel *ModeloPesquisa(QObject *pai)
{
    // The header texts are the field names by which a returned row is looked up. The model belongs
    // to pai and owns its items.
    auto *m = new QStandardItemModel(1, 3, pai);
    const char *campos[] = {"parcod", "pardes", "cidade"};
    for (int c = 0; c < 3; ++c) m->setHeaderData(c, Qt::Horizontal, QLatin1String(campos[c]));
    m->setItem(0, 0, new QStandardItem(QStringLiteral("42")));
    m->setItem(0, 1, new QStandardItem(QStringLiteral("ATACADO BOA VISTA")));
    m->setItem(0, 2, new QStandardItem(QStringLiteral("CURITIBA")));
    return m;
}

TEST_F(MemoriaCodigoTest, RetornoDaPesquisa)
{
    JanelaCodigo j;
    j.ativar();
    auto *m = ModeloPesquisa(&j.janela);
    CodigoMemorizado = QStringLiteral("7");
    // Names and controls pair up by position, pardes with nome and parcod with codigo. This order
    // is the reverse of the model's columns, so the values must be found by name.
    RetornarPesquisa(LinhaModelo(m, 0), {j.nome, j.codigo}, true, {QStringLiteral("pardes"), QStringLiteral("parcod")});
    EXPECT_EQ(j.nome->text(), QStringLiteral("ATACADO BOA VISTA"));
    EXPECT_EQ(j.codigo->text(), QStringLiteral("42"));
    EXPECT_TRUE(CodigoMemorizado.isEmpty());
    EXPECT_EQ(j.saidasCodigo, 1);
    EXPECT_EQ(j.entersCodigo, 0);
    EXPECT_EQ(QApplication::focusWidget(), j.codigo);   // the last control

    // with Enter: the last control receives it
    RetornarPesquisa(LinhaModelo(m, 0), {j.codigo}, false, {QStringLiteral("parcod")});
    // Passing false as the third argument sends Enter to the last control, which takes the counter
    // from 0 to 1.
    EXPECT_EQ(j.entersCodigo, 1);

    // one name for every control
    RetornarPesquisaPrimeiro(LinhaModelo(m, 0), {j.nome, j.proximo}, {QStringLiteral("cidade")});
    EXPECT_EQ(j.nome->text(), QStringLiteral("CURITIBA"));
    EXPECT_EQ(j.proximo->text(), QStringLiteral("CURITIBA"));
    // This form leaves the focus on the first control, not the last.
    EXPECT_EQ(QApplication::focusWidget(), j.nome);

    // advancing: the focus goes on past the last control
    RetornarPesquisaAvancando(LinhaModelo(m, 0), {j.codigo}, true, {QStringLiteral("parcod")});
    // nome was created right after codigo, and Qt's default tab order follows creation, so it is
    // the next stop.
    EXPECT_EQ(QApplication::focusWidget(), j.nome);

    // a disabled first control: nothing at all
    j.codigo->clear();
    // The text was cleared first, so a "42" written despite the disabled control would show.
    j.codigo->setEnabled(false);
    RetornarPesquisa(LinhaModelo(m, 0), {j.codigo}, false, {QStringLiteral("parcod")});
    EXPECT_TRUE(j.codigo->text().isEmpty());
}

} // namespace
