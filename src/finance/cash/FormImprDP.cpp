/*
 * Selects a company's receivable instalments, or the documents linked to them, into a grid and
 * prints the marked rows as duplicatas. Selecionar copies the filter widgets into a
 * TFiltrosDuplicatas, SQLDuplicatas turns that into SQL text with its values, and the base form
 * opens the result in Lista.Q. Imprimir works on that open dataset, so a selection has to come
 * first. Layout 4 hands the dataset to DocumentoDuplicata through a static pointer, while the
 * other layouts go to a chosen printer and store the layout for the company.
 */
#include "finance/cash/FormImprDP.h"

#include "finance/cash/ControlesFiltro.h"
#include "finance/cash/ImpressaoCobranca.h"
#include "finance/cash/SelecaoBaixa.h"
#include "framework/core/Aplicacao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/output/FormImpressoras.h"
#include "framework/output/ImpressaoRAV.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/session/Sessao.h"
#include "framework/text/PorExtenso.h"
#include "framework/db/Consulta.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextDocument>

// Both variants return the same column names, so the grid and DocumentoDuplicata can read either.
// The text carries named placeholders and the values travel separately in r.valores, so a
// condition and its value have to be added together and in the same order.
TFiltroSQL SQLDuplicatas(const TFiltrosDuplicatas &f, int empresa)
{
    // Decides where due date, launch date and value come from: the document when settled, the
    // instalment otherwise. The collection type follows the same choice, doctccod or cprpgtccod.
    const bool ef = f.efetivados;
    // documento joins number, series and instalment: number 1523 without a series, instalment 2,
    // gives 1523-/2. The coalesce is needed because a null series would make the whole text null.
    // total counts the instalments of the titles with the same number, series, partner and
    // company, and uses "is not distinct from" so that two null series match. Customer, place,
    // town and invoice are left joins, so a title lacking them still appears.
    TFiltroSQL r;
    // one row per instalment, or per document linked to that instalment
    r.sql = QStringLiteral("select cast('X' as varchar(1)) as chk, ") +
            (ef ? QStringLiteral("docdvenc as dvenc, docdlan as dlan, docv as valor, 0 as cprcod, cdecprpgcod as cod_parcela, doccod,")
                : QStringLiteral("cprpgdvenc as dvenc, cprdlan as dlan, cprpgv as valor, cprcod, cprpgcod as cod_parcela, 0 as doccod,")) +
            QStringLiteral(" cast(cprdocnum || '-' || coalesce(cprdocserie, '') || '/' || cprpgcod as varchar(40)) as documento,"
                           " (select count(t.cprpgcod) from cpr c join cprpg t on t.cprpgcprcod = c.cprcod and t.cprpgcprempparcod = c.cprempparcod"
                           "   and t.cprpgsta not in ('D','X') where c.cprdocnum = cpr.cprdocnum and c.cprdocserie is not distinct from cpr.cprdocserie"
                           "   and c.cprparcod = cpr.cprparcod and c.cprempparcod = cpr.cprempparcod) as total,"
                           " parcod, pardes, parcnpjcpf, parierg, parcep, cliruacob, clibaicob, clifonecob, clicepcob, mundes, munufsigla, locdes, tcban,"
                           " cprvt, cprdocnum, nfvc, nfvl, nfnum"
                           " from cpr join cprpg on cprpgcprcod = cprcod and cprpgcprempparcod = cprempparcod and cprpgsta not in ('D','X')") +
            (ef ? QStringLiteral(" join cde on cdecprpgcprcod = cprpgcprcod and cdecprpgcprempparcod = cprpgcprempparcod and cdecprpgcod = cprpgcod"
                                 " join doc on doccod = cdedoccod and docempparcod = cdecprpgcprempparcod and docsta not in ('RN','EX','BA')"
                                 " join tc on tccod = doctccod and tctdoc <> 'CH'")
                : QStringLiteral(" join tc on tccod = cprpgtccod and tctdoc <> 'CH'")) +
            QStringLiteral(" join par on parcod = cprparcod left join cli on cliparcod = parcod left join loc on loccod = cliloccod"
                           " left join mun on muncod = climuncodcob left join nf on nfcod = cprnfcod and nfempparcod = cprempparcod and nfsta <> 'EX'"
                           " left join opnf on opnfcod = nfopnfcod where cprtipo in ('CRC','CRO') and cprempparcod = :e");
    // Value of :e, the first placeholder in the text; the filters append theirs after it.
    r.valores << empresa;
    if (f.numero > 0) AcrescentarCondicao(r, QStringLiteral(" and cprdocnum = :num"), f.numero);
    if (!f.serie.trimmed().isEmpty()) AcrescentarCondicao(r, QStringLiteral(" and cprdocserie = :serie"), f.serie.trimmed());
    if (f.cliente > 0) AcrescentarCondicao(r, QStringLiteral(" and cprparcod = :cli"), f.cliente);
    // nf is a left join, so this condition, like the exit date and the operation below, also drops
    // titles without a matching invoice.
    if (f.carregamento > 0) AcrescentarCondicao(r, QStringLiteral(" and nfcarcod = :car"), f.carregamento);
    // Indexed by tipoData in the item order of ComboData: 0 cprdlan, 1 cprdemi, 2 nfdtsai. The
    // column comes from a fixed list because a name cannot be passed as a bound value. qBound
    // keeps -1, the index of a combo box with nothing chosen, inside the array.
    static const char *const datas[] = {"cprdlan", "cprdemi", "nfdtsai"};
    if (!f.qualquerData) AcrescentarPeriodo(r, QString::fromLatin1(datas[qBound(0, f.tipoData, 2)]), f.de, f.ate);
    if (f.operacao > 0) AcrescentarCondicao(r, QStringLiteral(" and opnfcod = :op"), f.operacao);
    if (f.apenasDuplicata) r.sql += QStringLiteral(" and tctdoc = 'DP'");
    // Only the first key follows the chosen direction; documento stays ascending to settle ties.
    // With ordem 1 and crescente false the text ends in "order by dvenc desc, documento".
    // documento is text, so 10-/1 comes before 9-/1.
    static const char *const ordensEf[] = {"dlan", "dvenc", "parcod", "valor", "cod_parcela"};
    r.sql += QStringLiteral(" order by ") + QString::fromUtf8(ordensEf[qBound(0, f.ordem, 4)]) +
             (f.crescente ? QStringLiteral(", documento") : QStringLiteral(" desc, documento"));
    return r;
}

namespace {

// Returns the pointer by reference so that the guard in Imprimir can set it and DocumentoDuplicata
// can read it. A static is used because the report callback receives just its parameters, not the
// dataset.
TDataSet *&DuplicatasEmImpressao()
{
    static TDataSet *ds = nullptr;
    return ds;
}

// Reads the rows by position instead of walking the cursor. The dataset must have every field
// named below, since the result of localizarCampo is dereferenced directly. The company's texts
// come from p under the names that Imprimir passes.
std::unique_ptr<QTextDocument> DocumentoDuplicata(const TParametrosRAV &p)
{
    TDataSet *ds = DuplicatasEmImpressao();
    if (!ds) return nullptr;
    QString html;
    for (int i = 0; i < ds->quantidadeRegistros(); ++i) {
        const auto campo = [&](const char *nome) { return ValorTexto(ds->valorNaPosicao(i, *ds->localizarCampo(QLatin1String(nome)))).trimmed(); };
        if (campo("chk") != QLatin1String("X")) continue;
        const Decimal valor = ValorDecimal(ds->valorNaPosicao(i, *ds->localizarCampo(QStringLiteral("valor"))));
        // Giving all values to one arg call fills the placeholders in a single pass, so a percent
        // sign before a digit in a name is not taken for a placeholder. toHtmlEscaped keeps
        // characters such as & and < from being read as markup.
        html += QStringLiteral("<h3>%1</h3><p>%2 - %3/%4 - CNPJ %5 IE %6</p>")
                    .arg(p.Valor(QStringLiteral("EmpParDes")).toHtmlEscaped(), p.Valor(QStringLiteral("EmpParRua")).toHtmlEscaped(),
                         p.Valor(QStringLiteral("EmpMunDes")).toHtmlEscaped(), p.Valor(QStringLiteral("EmpMunUfSigla")).toHtmlEscaped(),
                         p.Valor(QStringLiteral("EmpParCnpjCpf")).toHtmlEscaped(), p.Valor(QStringLiteral("EmpParIERG")).toHtmlEscaped());
        html += QStringLiteral("<p><b>DUPLICATA %1</b> &nbsp; Vencimento: %2 &nbsp; Valor: %3</p><p>(%4)</p><p>Sacado: %5 - %6<br>%7 %8 %9/%10</p><hr>")
                    .arg(campo("documento").toHtmlEscaped(), ds->valorNaPosicao(i, *ds->localizarCampo(QStringLiteral("dvenc"))).toDate().toString(QStringLiteral("dd/MM/yyyy")),
                         valor.paraTextoBR(2), ValorPorExtenso(true, valor).toHtmlEscaped(), campo("pardes").toHtmlEscaped(), campo("parcnpjcpf").toHtmlEscaped(),
                         campo("cliruacob").toHtmlEscaped(), campo("clibaicob").toHtmlEscaped(), campo("mundes").toHtmlEscaped(), campo("munufsigla").toHtmlEscaped());
    }
    // No marked row leaves html empty, and the caller then gets no document instead of a blank
    // one.
    if (html.isEmpty()) return nullptr;
    auto doc = std::make_unique<QTextDocument>();
    doc->setHtml(html);
    return doc;
}

} // namespace

void RegistrarRelatorioDuplicata()
{
    // The name registered here is the stem of the Duplicata.RAV that Imprimir asks for; change the
    // two together.
    RegistrarRelatorioRAV(QStringLiteral("Duplicata"), {QStringLiteral("Duplicatas"), QPageLayout::Portrait, DocumentoDuplicata});
}

TFormImprDP::TFormImprDP(QWidget *pai)
    : TFormSelecaoCobranca(QStringLiteral("FormImprDP"), QStringLiteral("Imprimir Duplicatas"), QStringLiteral("IMPRIMIR DUPLICATAS"), pai)
{
    Lista.Q.nome = QStringLiteral("QDP");
    EditCar = EditFiltro(QStringLiteral("EditCar"), corpo(), false, 80);
    ChkCob = new QCheckBox(QStringLiteral("Apenas Tipo Duplicata"), corpo());
    ChkCob->setObjectName(QStringLiteral("ChkCob"));
    ChkCob->setChecked(true);
    ComboLay = new QComboBox(corpo());
    ComboLay->setObjectName(QStringLiteral("ComboLay"));
    // The position of an item is its meaning: Imprimir sends index 4 to the drawn page, passes 0
    // to 3 on as the text layout and stores that number. An item inserted in the middle would
    // change what the stored numbers select.
    ComboLay->addItems({QStringLiteral("Layout Formulario Contínuo 240x140 mm"), QStringLiteral("Layout Pré-Impresso 1"), QStringLiteral("Layout Pré-Impresso 2"),
                        QStringLiteral("Layout Pré-Impresso 3"), QStringLiteral("Layout Jato-Tinta")});
    Editnfnum = EditFiltro(QStringLiteral("Editnfnum"), corpo(), false, 90);
    EditSerie = EditFiltro(QStringLiteral("EditSerie"), corpo(), false, 40);
    Editpar = EditFiltro(QStringLiteral("Editpar"), corpo(), false, 70);
    EditparDes = EditFiltro(QStringLiteral("EditparDes"), corpo(), true);
    EditOpnfCod = EditFiltro(QStringLiteral("EditOpnfCod"), corpo(), false, 70);
    EditOPNFDes = EditFiltro(QStringLiteral("EditOPNFDes"), corpo(), true);
    ComboData = new QComboBox(corpo());
    ComboData->setObjectName(QStringLiteral("ComboData"));
    ComboData->addItems({QStringLiteral("Dt. Lançamento"), QStringLiteral("Dt. Emissão"), QStringLiteral("Dt. Saída")});
    // Today is asked from the database, so the default period does not depend on the workstation
    // clock.
    const QDate hoje = SelecionarValor(QStringLiteral("select current_date")).toDate();
    Dti = DataFiltro(QStringLiteral("Dti"), corpo(), hoje);
    Dtf = DataFiltro(QStringLiteral("Dtf"), corpo(), hoje);
    CheckQData = new QCheckBox(QStringLiteral("Qualquer Data"), corpo());
    CheckQData->setObjectName(QStringLiteral("CheckQData"));
    cbEf = new QComboBox(corpo());
    cbEf->setObjectName(QStringLiteral("cbEf"));
    // Efetivados has to stay at index 0, because Selecionar tests the index and not the text.
    cbEf->addItems({QStringLiteral("Efetivados"), QStringLiteral("Não Efetivados")});
    CBOrd = new QComboBox(corpo());
    CBOrd->setObjectName(QStringLiteral("CBOrd"));
    // Same order as the array of sort columns in SQLDuplicatas.
    CBOrd->addItems({QStringLiteral("Dt.Lanc."), QStringLiteral("Dt.Venc."), QStringLiteral("Parceiro"), QStringLiteral("Valor"), QStringLiteral("Número Dupl.")});
    CBCresc = new QCheckBox(QStringLiteral("Crescente"), corpo());
    CBCresc->setObjectName(QStringLiteral("CBCresc"));
    const auto rotulo = [this](const char *t) { return new QLabel(QString::fromUtf8(t), corpo()); };
    Filtro->addLayout(LinhaControles({rotulo("Carregamento"), EditCar, ChkCob, rotulo("Layout"), ComboLay, cbEf}), 0, 0);
    Filtro->addLayout(LinhaControles({rotulo("Número"), Editnfnum, rotulo("Série"), EditSerie, rotulo("Cliente"), Editpar, EditparDes,
                                      rotulo("Operação de NF"), EditOpnfCod, EditOPNFDes}),
                      1, 0);
    Filtro->addLayout(LinhaControles({rotulo("Data"), ComboData, Dti, Dtf, CheckQData, rotulo("Ordenar por"), CBOrd, CBCresc}), 2, 0);
    // Both queries leave out inactive partners (parsit 'I') and, through the join with cli,
    // partners who are not customers.
    VincularLookupCodigo(Editpar, nullptr, QStringLiteral("select pardes from par join cli on cliparcod=:0 and parsit<>'I' and cliparcod=parcod"),
                         QStringLiteral("select parcod as Código, pardes as Descrição, parcnpjcpf as CPF from par join cli on cliparcod = parcod"
                                        " where parsit <> 'I' and pardes like :0 order by pardes"),
                         {EditparDes});
    VincularLookupCodigo(EditOpnfCod, nullptr, QStringLiteral("select opnfdes || ' - ' || coalesce(opnfsta, '') from opnf where opnfcod = :0"),
                         QStringLiteral("select opnfcod, opnfdes || ' - ' || coalesce(opnfsta, '') as descricao from opnf"
                                        " where opnfdes || ' - ' || coalesce(opnfsta, '') like :0 order by opnfdes"),
                         {EditOPNFDes});
    // The first text of each column is a name produced by SQLDuplicatas, so renaming one there
    // means renaming it here.
    DefinirColunas({{QStringLiteral("chk"), QStringLiteral("X"), 20}, {QStringLiteral("dvenc"), QStringLiteral("Vencimento")},
                    {QStringLiteral("documento"), QStringLiteral("Documento")}, {QStringLiteral("valor"), QStringLiteral("Valor")},
                    {QStringLiteral("pardes"), QStringLiteral("Cliente"), 180}, {QStringLiteral("parcnpjcpf"), QStringLiteral("CNPJ/CPF")},
                    {QStringLiteral("mundes"), QStringLiteral("Munícipio")}, {QStringLiteral("munufsigla"), QStringLiteral("UF")},
                    {QStringLiteral("parcod"), QStringLiteral("Código")}, {QStringLiteral("cliruacob"), QStringLiteral("Rua")},
                    {QStringLiteral("clibaicob"), QStringLiteral("Bairro")}, {QStringLiteral("clicepcob"), QStringLiteral("CEP")},
                    {QStringLiteral("tcban"), QStringLiteral("Layout")}, {QStringLiteral("dlan"), QStringLiteral("Lançamento")},
                    {QStringLiteral("cod_parcela"), QStringLiteral("Parcela")}},
                   {QStringLiteral("valor")});
    const int armazenado = ValorInteiro(SelecionarValor(QStringLiteral("select conflayduplicata from conf where confempparcod = :0"), EmpresaAtual));
    // A stored number outside the list is pulled to the nearest end: 7 selects 4 and -1 selects 0.
    ComboLay->setCurrentIndex(qBound(0, armazenado, 4));
    // Qt does not support exceptions leaving a slot, so the work of each click runs inside the
    // wrapper.
    connect(tbSelecionar, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Selecionar(); }); });
    connect(ChkCob, &QCheckBox::clicked, this, [this] { ExecutarTratandoExcecao([this] { Selecionar(); }); });
    connect(tbImprimir, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Imprimir(); }); });
}

void TFormImprDP::Selecionar()
{
    TFiltrosDuplicatas f;
    f.efetivados = cbEf->currentIndex() == 0;
    f.apenasDuplicata = ChkCob->isChecked();
    // toInt gives 0 for an empty edit, and SQLDuplicatas adds a numeric condition only for values
    // above 0.
    f.numero = Editnfnum->text().trimmed().toInt();
    f.serie = EditSerie->text();
    f.cliente = Editpar->text().trimmed().toInt();
    f.carregamento = EditCar->text().trimmed().toInt();
    f.operacao = EditOpnfCod->text().trimmed().toInt();
    f.qualquerData = CheckQData->isChecked();
    f.tipoData = ComboData->currentIndex();
    f.de = Dti->date();
    f.ate = Dtf->date();
    f.ordem = CBOrd->currentIndex();
    f.crescente = CBCresc->isChecked();
    // The flag goes with the X that the query puts in chk: rows start marked and the user clears
    // those not wanted.
    AbrirSelecao(SQLDuplicatas(f, EmpresaAtual), true);
}

void TFormImprDP::Imprimir()
{
    if (!Lista.Q.ativo() || Lista.Quantidade() == 0) return;
    const int layout = ComboLay->currentIndex();
    if (layout == 4) {
        const auto empresa = AbrirConsulta(QStringLiteral("select pardes, parfan, parrua, parbai, mundes, munufsigla, parcnpjcpf, parierg"
                                                          " from par left join mun on parmuncod = muncod where parcod = :0"),
                                           QVariant(EmpresaAtual));
        QStringList valores;
        // The values are collected in the order of the Emp names passed to ImprimirRAV, which pair
        // with them by position. If the company has no row, empty texts keep the two lists at
        // eight entries each.
        for (const char *c : {"pardes", "parfan", "parrua", "parbai", "mundes", "munufsigla", "parcnpjcpf", "parierg"})
            valores << (empresa->vazia() ? QString() : empresa->texto(QLatin1String(c)).trimmed());
        // Has to stay in scope until ImprimirRAV has run, because DocumentoDuplicata finds its
        // rows through the pointer set here.
        const TDataSetEmImpressao emImpressao(DuplicatasEmImpressao(), Lista.Q);
        ImprimirRAV(QStringLiteral("Duplicata.RAV"),
                        {QStringLiteral("EmpParDes"), QStringLiteral("EmpParFan"), QStringLiteral("EmpParRua"), QStringLiteral("EmpParBai"),
                         QStringLiteral("EmpMunDes"), QStringLiteral("EmpMunUfSigla"), QStringLiteral("EmpParCnpjCpf"), QStringLiteral("EmpParIERG")},
                        valores);
        // Leaves before the printer choice and the update below, so layout 4 does not replace the
        // stored text layout.
        return;
    }
    // An empty name means no printer was chosen; nothing is printed or stored.
    const QString porta = EscolherImpressora();
    if (porta.isEmpty()) return;
    ComControleDesabilitado(EditCar, [&] { ImprimirDuplicatas(Lista.Q, layout, Lista.CampoMarca, porta); });
    // Only 0 to 3 can arrive here. The value is kept per company, preselects ComboLay the next
    // time the form opens and is also read by the promissory note form.
    ExecutarComando(QStringLiteral("update conf set conflayduplicata = :0 where confempparcod = :1"), {layout, EmpresaAtual});
}
