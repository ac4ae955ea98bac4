/*
 * Lays out the filters of a price table report and translates them into named report parameters.
 * The constructor builds the code rows, the channel and grouping choices and the check boxes, and
 * AdicionarParametros later reads those widgets directly, with no other state between them. A
 * filter left blank is passed on by leaving its parameter out, while the price book is mandatory
 * and stops the report with an exception. The order of the radio buttons is part of the contract,
 * because their indexes choose the values sent.
 */
#include "pricing/queries/FormTabPreco.h"

#include "framework/core/Excecao.h"
#include "framework/search/CriadorLookup.h"
#include "framework/session/Sessao.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace {
// the code, or the comma list behind "VÁRIOS"; only digits and commas travel
QString CodigosFiltroTabPreco(const TLinhaCodigoPreco &l)
{
    // Each code is trimmed and kept only if it is made wholly of the digits 0 to 9: " 12 ", "7"
    // and "x" give "12,7". When nothing is left the result is an empty string, which the caller
    // takes as no filter.
    QStringList codigos;
    for (const QString &c : l.lookup->CodigosSelecionados()) {
        const QString t = c.trimmed();
        static const QRegularExpression digitos(QStringLiteral("^[0-9]+$"));
        if (digitos.match(t).hasMatch()) codigos << t;
    }
    return codigos.join(u',');
}
} // namespace

TFormTabPreco::TFormTabPreco(QWidget *pai) : TFormBaseJasper(pai)
{
    setObjectName(QStringLiteral("FormTabPreco"));
    setWindowTitle(QStringLiteral("Tabela de Preços"));
    PanelTitulo->setText(QStringLiteral("TABELA DE PREÇOS"));
    auto *g = new QGridLayout(GrupoFiltros);
    // Each row has two statements: one finds the description for an exact code, the other lists
    // codes and descriptions by name, with the code in the first column. The join with forn limits
    // both to the rows of par that are also suppliers.
    EditForn = CriarLinhaCodigoPreco(GrupoFiltros, QStringLiteral("EditForn"),
                                     QStringLiteral("select pardes from par join forn on parcod = :0 and parcod = forparcod"),
                                     QStringLiteral("select parcod, pardes as Descrição, parcnpjcpf as CNPJ from par join forn on pardes like :0 "
                                                    "and parcod = forparcod order by pardes"));
    EditDeppCod = CriarLinhaCodigoPreco(GrupoFiltros, QStringLiteral("EditDeppCod"), QStringLiteral("select deppdes from depp where deppcod = :0"),
                                        QStringLiteral("select deppcod, deppdes as Descrição from depp where deppdes like :0 order by deppdes"));
    // The left join keeps sections without a department in the list, with that column blank; the
    // category and sub-category lists below do the same with their parent level.
    EditSecpCod = CriarLinhaCodigoPreco(GrupoFiltros, QStringLiteral("EditSecpCod"), QStringLiteral("select secpdes from secp where secpcod = :0"),
                                        QStringLiteral("select secpcod, secpdes as Descrição, deppdes as Departamento from secp "
                                                       "left join depp on deppcod = secpdeppcod where secpdes like :0 order by secpdes"));
    EditCatCod = CriarLinhaCodigoPreco(GrupoFiltros, QStringLiteral("EditCatCod"), QStringLiteral("select catdes from cat where catcod = :0"),
                                       QStringLiteral("select catcod, catdes as Descrição, secpdes as Seção from cat "
                                                      "left join secp on secpcod = catsecpcod where catdes like :0 order by catdes"));
    EditSCatCod = CriarLinhaCodigoPreco(GrupoFiltros, QStringLiteral("EditSCatCod"), QStringLiteral("select scatdes from scat where scatcod = :0"),
                                        QStringLiteral("select scatcod, scatdes as Descrição, catdes as Categoria from scat "
                                                       "left join cat on catcod = scatcatcod where scatdes like :0 order by scatdes"));
    // These five filters accept several codes, which CodigosFiltroTabPreco joins with commas.
    // EditLP is left out on purpose of the loop, as the report takes a single book, read through
    // valor().
    for (TLinhaCodigoPreco *l : {&EditForn, &EditDeppCod, &EditSecpCod, &EditCatCod, &EditSCatCod}) l->lookup->MultiplaSelecao = true;
    EditLP = CriarLinhaCodigoPreco(GrupoFiltros, QStringLiteral("EditLP"), QStringLiteral("select lpdes from lp where lpcod = :0"),
                                   QStringLiteral("select lpcod, lpdes as Descrição from lp where lpdes like :0 order by lpdes"));
    // The row counter outlives the loop: six filters fill rows 0 to 5, so the two check boxes
    // further down land on rows 6 and 7, below both group boxes.
    int l = 0;
    const std::pair<const char *, QWidget *> linhas[] = {{"Fornecedor", EditForn.linha},         {"Departamento", EditDeppCod.linha},
                                                         {"Seção", EditSecpCod.linha},           {"Categoria", EditCatCod.linha},
                                                         {"Sub-Categoria", EditSCatCod.linha}, {"Livro", EditLP.linha}};
    for (const auto &[t, w] : linhas) {
        g->addWidget(new QLabel(QString::fromUtf8(t), GrupoFiltros), l, 0);
        g->addWidget(w, l++, 1);
    }
    auto *canal = new QGroupBox(QStringLiteral("Canal de Atendimento"), GrupoFiltros);
    canal->setObjectName(QStringLiteral("RgCanal"));
    auto *vc = new QVBoxLayout(canal);
    const QString canais[] = {QStringLiteral("Telemarketing"), QStringLiteral("Balcão"), QString::fromUtf8(kLegendaForcaVendas)};
    // The order must match the channel codes in AdicionarParametros, which are picked by the same
    // index. Radio buttons exclude each other within one parent, so having canal as parent keeps
    // this choice independent of the grouping.
    for (int i = 0; i < 3; ++i) vc->addWidget(RgCanal[i] = new QRadioButton(canais[i], canal));
    RgCanal[0]->setChecked(true);
    auto *grupo = new QGroupBox(QStringLiteral("Agrupamento"), GrupoFiltros);
    grupo->setObjectName(QStringLiteral("RgGrupo"));
    auto *vg = new QVBoxLayout(grupo);
    const char *const grupos[] = {"Sem Agrupamento", "Fornecedor", "Departamento"};
    // The index plus one becomes P_GRUPO, so a new option in the middle would shift the numbers
    // the report receives.
    for (int i = 0; i < 3; ++i) vg->addWidget(RgGrupo[i] = new QRadioButton(QString::fromUtf8(grupos[i]), grupo));
    RgGrupo[0]->setChecked(true);
    cbContribuinte = new QCheckBox(QStringLiteral("Contribuinte"), GrupoFiltros);
    cbContribuinte->setObjectName(QStringLiteral("cbContribuinte"));
    // Ticked is the default and sends nothing; clearing the box is what adds P_NCONTR.
    cbContribuinte->setChecked(true);
    // It starts clear, and in that state the P_PROD_SEM_ESTOQUE condition is sent; ticking it
    // leaves the parameter out.
    cbSemEstoque = new QCheckBox(QStringLiteral("Listar produtos sem estoque"), GrupoFiltros);
    cbSemEstoque->setObjectName(QStringLiteral("cbSemEstoque"));
    g->addWidget(canal, 0, 2, 3, 1);
    g->addWidget(grupo, 3, 2, 3, 1);
    g->addWidget(cbContribuinte, l++, 1);
    g->addWidget(cbSemEstoque, l++, 1);
    resize(820, 460);
}

void TFormTabPreco::AdicionarParametros(TRelatorioJasper &r) const
{
    // The book is checked before anything is added, so a refusal leaves r untouched. Zero or a
    // negative number counts as no book chosen.
    const int livro = EditLP.valor();
    if (livro <= 0) throw Excecao(QStringLiteral("Selecione o livro de preço"));
    const std::pair<const char *, const TLinhaCodigoPreco *> codigos[] = {
        {"P_FORNCOD", &EditForn}, {"P_DEPPCOD", &EditDeppCod}, {"P_SECPCOD", &EditSecpCod}, {"P_CATCOD", &EditCatCod}, {"P_SCATCOD", &EditSCatCod}};
    // A parameter is added only when its filter has codes. With suppliers 12 and 7 chosen and the
    // rest blank, P_FORNCOD goes as "12,7" and the other four names are absent.
    for (const auto &[nome, linha] : codigos) {
        const QString valor = CodigosFiltroTabPreco(*linha);
        if (!valor.isEmpty()) r.AdicionarParametro(QString::fromLatin1(nome), valor);
    }
    r.AdicionarParametro(QStringLiteral("P_EMPCOD"), QString::number(EmpresaAtual));
    // Groups are numbered from 1: "Sem Agrupamento" sends 1 and "Departamento", at index 2, sends
    // 3. The starting value covers the case of no button being marked.
    int grupo = 1;
    for (int i = 0; i < 3; ++i)
        if (RgGrupo[i]->isChecked()) grupo = i + 1;
    r.AdicionarParametro(QStringLiteral("P_GRUPO"), QString::number(grupo));
    r.AdicionarParametro(QStringLiteral("P_LP_COD"), QString::number(livro));
    if (!cbContribuinte->isChecked()) r.AdicionarParametro(QStringLiteral("P_NCONTR"), QStringLiteral("S"));
    // Same order as the RgCanal buttons: "Balcão" is index 1 and sends "BL". With no button
    // marked, index 0 sends "TL".
    const char *const canais[] = {"TL", "BL", "AV"};
    int canal = 0;
    for (int i = 0; i < 3; ++i)
        if (RgCanal[i]->isChecked()) canal = i;
    r.AdicionarParametro(QStringLiteral("P_CANAL"), QString::fromLatin1(canais[canal]));
    // the fixed condition the report expects, chosen by the check box only
    if (!cbSemEstoque->isChecked()) r.AdicionarParametro(QStringLiteral("P_PROD_SEM_ESTOQUE"), QString::fromLatin1(kCondicaoSemEstoque));
}
