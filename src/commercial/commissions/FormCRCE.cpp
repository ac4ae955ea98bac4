/*
 * Edits the commission lines of one sales-staff category through an entry line and a grid that
 * shows the cache held by TDMComissao. tbBuscarClick chooses the category and AbrirCategoria loads
 * it for consulting; lines can be entered only while m_edicao is on. VerificarLinhaExistente
 * catches a product category already listed, IncluirLinha posts what was typed, and tbGravarClick
 * sends the cache to the database. Grid row numbers serve as indexes into QComissao, so each
 * change to the cache must be followed by MostrarLinhas.
 */
#include "commercial/commissions/FormCRCE.h"

#include "commercial/commissions/ControlesComissao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/crud/BarraStatus.h"
#include "framework/crud/PerguntaRegistroExistente.h"
#include "framework/data/FormatoCampo.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Ajuda.h"
#include "framework/forms/ConfirmacaoSaida.h"
#include "framework/forms/Mensagem.h"
#include "framework/grid/GradeAutoEdicao.h"
#include "framework/input/CompCtrl.h"
#include "framework/search/CriadorLookup.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/session/Sessao.h"
#include "framework/text/TextoParaValor.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Code 0 stands for "none" in the optional fields, so it is shown as an empty text instead of "0".
QString CodigoOuVazio(int c) { return c > 0 ? QString::number(c) : QString(); }
// Empty or non-numeric text gives 0, which the callers treat as no code.
int CodigoDoEdit(const QLineEdit *e) { return e->text().trimmed().toInt(); }
} // namespace

TFormCRCE::TFormCRCE(QWidget *pai)
    : TFormLinhasComissao(pai, "FormCRCE", QStringLiteral("Manutenção de Comissões"), "formcrce", QStringLiteral("MANUTENÇÃO DE COMISSÕES"), "EditCatCom"),
      m_dm(std::make_unique<TDMComissao>())
{
    // A second name for the base window's code edit; both pointers refer to the same widget.
    EditCatCom = m_codigo;
    auto *g = new QGridLayout(GroupBox1);
    EditCECod = EditComissao(GroupBox1, "EditCECod", 70);
    bbCE = BotaoListaComissao(GroupBox1, "bbCE");
    EditCEDes = EditComissao(GroupBox1, "EditCEDes", 0, true);
    EditGCCod = EditComissao(GroupBox1, "EditGCCod", 70);
    bbGC = BotaoListaComissao(GroupBox1, "bbGC");
    EditGCDes = EditComissao(GroupBox1, "EditGCDes", 0, true);
    EditGCSigla = EditComissao(GroupBox1, "EditGCSigla", 90);
    EditGCSigla->setMaxLength(10);
    EditPlPgCod = EditComissao(GroupBox1, "EditPlPgCod", 70);
    bbPlPg = BotaoListaComissao(GroupBox1, "bbPlPg");
    EditPlPgDes = EditComissao(GroupBox1, "EditPlPgDes", 0, true);
    EditEmpCod = EditComissao(GroupBox1, "EditEmpCod", 70);
    bbEmp = BotaoListaComissao(GroupBox1, "bbEmp");
    EditEmpDes = EditComissao(GroupBox1, "EditEmpDes", 0, true);
    // One entry per code field; the loop gives each its label, edit, list button and description
    // on a grid row of its own.
    const struct {
        const char *rotulo;
        QLineEdit *codigo;
        QToolButton *botao;
        QLineEdit *descricao;
    } codigos[] = {{"Categoria de Comissão", EditCECod, bbCE, EditCEDes},
                   {"Grupo de Cliente", EditGCCod, bbGC, EditGCDes},
                   {"Plano de Pagamento", EditPlPgCod, bbPlPg, EditPlPgDes},
                   {"Empresa", EditEmpCod, bbEmp, EditEmpDes}};
    int linha = 0;
    for (const auto &c : codigos) {
        m_rotulos << new QLabel(QString::fromUtf8(c.rotulo), GroupBox1);
        g->addWidget(m_rotulos.back(), linha, 0);
        g->addWidget(c.codigo, linha, 1);
        g->addWidget(c.botao, linha, 2);
        g->addWidget(c.descricao, linha, 3, 1, 5);
        TCompCtrl::Create(c.codigo)->SomenteNumeros();
        // Nine digits keep the largest entry, 999999999, within an int, so toInt cannot overflow.
        c.codigo->setMaxLength(9);
        ++linha;
    }
    m_rotulos << new QLabel(QStringLiteral("Sigla"), GroupBox1);
    // Row 1 is the client group's; its description spans columns 3 to 7, which leaves 8 and 9 for
    // the sigla. Reordering the table above would separate the two.
    g->addWidget(m_rotulos.back(), 1, 8);
    g->addWidget(EditGCSigla, 1, 9);
    TCompCtrl::Create(EditGCSigla)->MaiusculasSemAcento();
    EditPercCom = EditComissao(GroupBox1, "EditPercCom", 80);
    EditPercDesc = EditComissao(GroupBox1, "EditPercDesc", 80);
    EditPercInter = EditComissao(GroupBox1, "EditPercInter", 80);
    EditPercDed = EditComissao(GroupBox1, "EditPercDed", 80);
    EditPercMin = EditComissao(GroupBox1, "EditPercMin", 80);
    EditPercMax = EditComissao(GroupBox1, "EditPercMax", 80);
    const std::pair<const char *, QLineEdit *> percentuais[] = {{"% Comissão", EditPercCom}, {"% Desconto", EditPercDesc},
                                                               {"% Intervalo", EditPercInter}, {"% Dedução", EditPercDed},
                                                               {"% Mínimo", EditPercMin},    {"% Máximo", EditPercMax}};
    auto *linhaPerc = new QHBoxLayout;
    for (const auto &[rotulo, edit] : percentuais) {
        m_rotulos << new QLabel(QString::fromUtf8(rotulo), GroupBox1);
        linhaPerc->addWidget(m_rotulos.back());
        linhaPerc->addWidget(edit);
        FiltrarPercentual(edit);
    }
    linhaPerc->addStretch(1);
    // linha is 4 after the loop, so the percentages go below the four code rows, numbered 0 to 3.
    g->addLayout(linhaPerc, linha, 0, 1, 10);
    m_layout->addWidget(GroupBox1);
    m_lookupCE = VincularLookupCodigo(EditCECod, bbCE, QStringLiteral("select cedes from ce where cecod=:0"),
                                      QStringLiteral("select cecod,cedes from ce where cedes like :0 order by cedes"), {EditCEDes});
    m_lookupGC = VincularLookupCodigo(EditGCCod, bbGC, QStringLiteral("select cg_descricao from cliente_grupo where cg_codigo = :0"),
                                      QStringLiteral("select cg_codigo as Codigo,cg_descricao as Descrição from cliente_grupo where cg_descricao like :0 "
                                                     "order by cg_descricao"),
                                      {EditGCDes});
    m_lookupPlPg = VincularLookupCodigo(EditPlPgCod, bbPlPg, QStringLiteral("select plpgdes from plpg where plpgcod=:0"),
                                        QStringLiteral("select plpgcod as Codigo,plpgdes as Descrição from plpg where plpgdes like :0 order by plpgdes"),
                                        {EditPlPgDes});
    m_lookupEmp = VincularLookupCodigo(EditEmpCod, bbEmp, QStringLiteral("select pardes from par join emp on empparcod = parcod where parcod=:0"),
                                       QStringLiteral("select parcod as Codigo,pardes as Descrição from par join emp on empparcod = parcod "
                                                      "where pardes like :0 order by pardes"),
                                       {EditEmpDes});
    // after the lookup has described the company: a product category already listed asks
    connect(EditEmpCod, &QLineEdit::editingFinished, this, [this] {
        if (m_edicao && !EditEmpDes->text().isEmpty()) VerificarLinhaExistente();
    });
    // Qt runs slots in the order they were connected, so this handler and the one above must stay
    // after the VincularLookupCodigo call for the company; before it, they would read the
    // description of the previous code.
    connect(bbEmp, &QToolButton::clicked, this, [this] {
        if (m_edicao && !EditEmpDes->text().isEmpty()) VerificarLinhaExistente();
    });

    DBGridCol = GradeComissao(corpo(), "DBGridCol",
                              {QStringLiteral("Cód."), QStringLiteral("Categoria de Comissão"), QStringLiteral("% Comissão"), QStringLiteral("% Desc."),
                               QStringLiteral("% Intervalo"), QStringLiteral("% Dedução"), QStringLiteral("% Mínimo"), QStringLiteral("% Máximo"),
                               QStringLiteral("Plano"), QStringLiteral("Plano de Pagamento"), QStringLiteral("Grupo de Cliente"),
                               QStringLiteral("Descrição"), QStringLiteral("Sigla"), QStringLiteral("Empresa"), QStringLiteral("Nome")});
    DBGridCol->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    connect(DBGridCol, &QTableWidget::cellDoubleClicked, this, [this](int l, int) { CopiarLinha(l); });
    m_layout->addWidget(DBGridCol, 1);
    // Comes last because habilitarEntrada uses the edits, buttons and labels created above.
    DefinirEdicao(false);
}

// Defined here, where TDMComissao is a complete type, as destroying the unique_ptr requires.
TFormCRCE::~TFormCRCE() = default;

// Code and percentage edits and the list buttons are switched on and off; the description edits
// are read-only all the time and only change colour. A new entry control has to be added to this
// list and to LimparEntrada.
void TFormCRCE::habilitarEntrada(bool edicao)
{
    for (QWidget *w : std::initializer_list<QWidget *>{EditCECod, EditGCCod, EditGCSigla, EditPlPgCod, EditEmpCod, EditPercCom, EditPercDesc,
                                                       EditPercInter, EditPercDed, EditPercMin, EditPercMax, bbCE, bbGC, bbPlPg, bbEmp}) {
        w->setEnabled(edicao);
        if (auto *e = qobject_cast<QLineEdit *>(w)) e->setStyleSheet(edicao ? QStringLiteral("background: white") : QString());
    }
    for (QLineEdit *e : {EditCEDes, EditGCDes, EditPlPgDes, EditEmpDes})
        e->setStyleSheet(edicao ? QStringLiteral("background: %1").arg(CorInfoBk.name()) : QString());
    // the entry line's labels follow: greyed while consulting
    for (QLabel *r : m_rotulos) r->setEnabled(edicao);
}

// clear() does not emit editingFinished, so emptying the company does not start the check for an
// existing line.
void TFormCRCE::LimparEntrada()
{
    for (QLineEdit *e : {EditCECod, EditCEDes, EditGCCod, EditGCDes, EditGCSigla, EditPlPgCod, EditPlPgDes, EditEmpCod, EditEmpDes, EditPercCom,
                         EditPercDesc, EditPercInter, EditPercDed, EditPercMin, EditPercMax})
        e->clear();
}

// Rebuilds the whole grid in the order of QComissao, so that row i is line i. Sorting the grid
// itself would break this and make CopiarLinha take the wrong line. The last list gives the
// right-aligned columns, the codes and values; it must be renumbered when a column is inserted.
void TFormCRCE::MostrarLinhas()
{
    const QList<LinhaComissao> &linhas = m_dm->QComissao;
    DBGridCol->setRowCount(int(linhas.size()));
    for (int i = 0; i < linhas.size(); ++i) {
        const LinhaComissao &l = linhas.at(i);
        PreencherLinhaGrade(DBGridCol, i,
                            {QString::number(l.ce), l.cedes, ValorComissao(l.perccom), ValorComissao(l.percdesc), ValorComissao(l.percinter), ValorComissao(l.percded), ValorComissao(l.percmin),
                             ValorComissao(l.percmax), CodigoOuVazio(l.plano), l.plpgdes, CodigoOuVazio(l.grupo), l.gcdes, l.sigla, QString::number(l.empresa), l.empdes},
                            {0, 2, 3, 4, 5, 6, 7, 8, 10, 13});
    }
}

void TFormCRCE::tbBuscarClick()
{
    const QString antes = EditCatCom->text();
    // The search counts as cancelled only when it answers false and the code is also unchanged; a
    // changed code is loaded whatever the answer. Choosing the same category again reads its lines
    // again.
    if (!PesquisarCodigoSemFonte({EditCatCom}, {EditRCADes},
                                 QStringLiteral("select crcod as Codigo,crdes as Descrição from cr where crdes like :0 order by crdes"), false)
        && EditCatCom->text() == antes)
        return;
    if (CodigoDoEdit(EditCatCom) > 0) AbrirCategoria(CodigoDoEdit(EditCatCom));
}

// The cache is loaded before the grid is filled, since MostrarLinhas reads nothing else. The
// window then returns to consulting, so a newly chosen category is never open for entry at once.
void TFormCRCE::AbrirCategoria(int categoria)
{
    mostrarCategoria(categoria);
    m_dm->Abrir(categoria);
    MostrarLinhas();
    DefinirEdicao(false);
}

// Looks for the typed product category whatever its company, a wider test than the category and
// company pair Postar uses. With category 5 listed for company 1, typing 5 and company 2 still
// asks, and the question concerns the line of company 1. An empty or unlisted category returns
// silently, leaving the entry line ready for IncluirLinha.
void TFormCRCE::VerificarLinhaExistente()
{
    const int ce = CodigoDoEdit(EditCECod);
    if (ce <= 0) return;
    const int linha = m_dm->LocalizarCategoria(ce);
    if (linha < 0) return;
    DBGridCol->selectRow(linha);
    const QString resposta = PerguntarRegistroExistente();
    if (resposta == QLatin1String("mrAlterar")) {
        // Changing only copies the line into the edits; the cached line is replaced later, when
        // IncluirLinha posts it. The category edit is not set because it already holds this code.
        const LinhaComissao &l = m_dm->QComissao.at(linha);
        EditPlPgCod->setText(CodigoOuVazio(l.plano));
        EditPlPgDes->setText(l.plpgdes);
        EditEmpCod->setText(QString::number(l.empresa));
        EditEmpDes->setText(l.empdes);
        EditGCCod->setText(CodigoOuVazio(l.grupo));
        EditGCDes->setText(l.gcdes);
        EditGCSigla->setText(l.sigla);
        const std::pair<QLineEdit *, Decimal> valores[] = {{EditPercCom, l.perccom}, {EditPercDesc, l.percdesc}, {EditPercInter, l.percinter},
                                                           {EditPercDed, l.percded}, {EditPercMin, l.percmin},   {EditPercMax, l.percmax}};
        // The edits get plain numbers without grouping or forced decimals, unlike the grid's
        // "#,##0.00", since TextoParaValor reads this text back when the line is posted.
        for (const auto &[e, v] : valores) e->setText(FormatarNumero(QStringLiteral("0.##"), v));
        EditPercCom->setFocus();
        return;
    }
    if (resposta == QLatin1String("mrExcluir")) {
        // The line is kept while a product of the logged company uses the category.
        if (ExisteRegistro(QStringLiteral("select estprocod from est where estcecod= :0 and estempparcod = :1 limit 1"), {ce, EmpresaAtual}))
            MostrarMensagem(QStringLiteral("Esta comissão não pode ser excluída enquanto existir produto que a utilize."), tmAdvertencia);
        else {
            // Removes the line from the cache only; the stored record stays until the user saves.
            m_dm->Excluir(linha);
            MostrarLinhas();
        }
    }
    // Reached after a deletion, a refused deletion and every answer other than mrAlterar: the
    // typed entry is dropped and the user starts again from the category.
    LimparEntrada();
    EditCECod->setFocus();
}

// Checks the entry and posts it to the cache. The order runs from cheap to costly: empty codes,
// then the percentage range, then the two database lookups. Each refusal returns before Postar, so
// a refused line leaves the cache and the typed texts as they were.
void TFormCRCE::IncluirLinha()
{
    if (!m_edicao) return;
    // Returns void, which lets the checks below show the message, move the focus and leave the
    // method in a single return statement.
    const auto recusar = [](const QString &mensagem, QLineEdit *foco) {
        MostrarMensagem(mensagem, tmAdvertencia);
        foco->setFocus();
    };
    if (EditCECod->text().trimmed().isEmpty()) return recusar(QStringLiteral("Informe a Categoria."), EditCECod);
    if (EditEmpCod->text().trimmed().isEmpty()) return recusar(QStringLiteral("Informe a Empresa."), EditEmpCod);
    LinhaComissao l;
    l.perccom = TextoParaValor(EditPercCom->text());
    l.percdesc = TextoParaValor(EditPercDesc->text());
    l.percinter = TextoParaValor(EditPercInter->text());
    l.percded = TextoParaValor(EditPercDed->text());
    l.percmin = TextoParaValor(EditPercMin->text());
    l.percmax = TextoParaValor(EditPercMax->text());
    // An empty answer means that the commission and its minimum and maximum are accepted; other
    // text is the message to show.
    const QString recusa = RecusaFaixaComissao(l.perccom, l.percmin, l.percmax);
    if (!recusa.isEmpty()) return recusar(recusa, EditPercCom);
    // codes as stored: a code typed over a stale description is refused like an empty one
    if (!ExisteRegistro(QStringLiteral("select cecod from ce where cecod = :0"), CodigoDoEdit(EditCECod)))
        return recusar(QStringLiteral("Informe a Categoria."), EditCECod);
    // The company must be in emp, the table the lookup joins to, and not merely in par.
    if (!ExisteRegistro(QStringLiteral("select empparcod from emp where empparcod = :0"), CodigoDoEdit(EditEmpCod)))
        return recusar(QStringLiteral("Informe a Empresa."), EditEmpCod);
    l.ce = CodigoDoEdit(EditCECod);
    l.empresa = CodigoDoEdit(EditEmpCod);
    // Plan and group are optional: an empty edit gives 0, which the grid shows as blank.
    l.plano = CodigoDoEdit(EditPlPgCod);
    l.grupo = CodigoDoEdit(EditGCCod);
    l.sigla = EditGCSigla->text().trimmed();
    // Postar answers the row both for a replaced and for an added line. The grid is rebuilt before
    // the selection because an added row is not in it yet: with rows 0 to 2 shown, a new line is
    // row 3, which exists only after MostrarLinhas.
    const int linha = m_dm->Postar(l);
    MostrarLinhas();
    DBGridCol->selectRow(linha);
    LimparEntrada();
    EditCECod->setFocus();
}

// Answers true only when the lines were written; a missing right, consulting mode, an empty list
// and a database error all answer false and leave the editing state unchanged.
bool TFormCRCE::tbGravarClick()
{
    if (!exigirDireito(TDireito::Alterar) || !m_edicao) return false;
    // At least one line must remain. If the user deletes a category's only line, saving is refused
    // until another is posted.
    if (m_dm->QComissao.isEmpty()) {
        MostrarMensagem(QStringLiteral("Informe ao menos uma Categoria de Comissão para o R.C.A.: ") + EditRCADes->text(), tmAdvertencia);
        return false;
    }
    try {
        m_dm->Gravar(ParceiroUsuarioLogado);
    } catch (const std::exception &e) {
        // the typed lines stay in the grid: the user corrects and saves again
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return false;
    }
    // Gravar has read the lines again, so the grid now shows them as stored, including the codes'
    // descriptions.
    MostrarLinhas();
    DefinirEdicao(false);
    return true;
}

// A double-click brings a line back to the entry edits, and does nothing while consulting. The
// percentages are not copied here: VerificarLinhaExistente fills them in when the user chooses to
// change the line.
void TFormCRCE::CopiarLinha(int linha)
{
    if (!m_edicao || linha < 0 || linha >= m_dm->QComissao.size()) return;
    const LinhaComissao l = m_dm->QComissao.at(linha);
    EditCECod->setText(QString::number(l.ce));
    EditGCCod->setText(CodigoOuVazio(l.grupo));
    EditGCSigla->setText(l.sigla);
    EditPlPgCod->setText(CodigoOuVazio(l.plano));
    EditEmpCod->setText(QString::number(l.empresa));
    // setText does not emit editingFinished, so the lookups are run by hand to fill in the
    // descriptions. Empty codes, such as a plan or group of 0, are skipped.
    for (TCriadorLookup *lk : {m_lookupCE, m_lookupGC, m_lookupPlPg, m_lookupEmp})
        if (!lk->Controle->text().isEmpty()) lk->Pesquisar(lk->Controle);
    // Must follow the lookups: the company description tells whether the code was found, the same
    // condition the edit's own handler uses.
    if (!EditEmpDes->text().isEmpty()) VerificarLinhaExistente();
}
