/*
 * Lists a company's open instalments or settled documents, prints the marked ones as promissory
 * notes and exports the whole list. Selecionar fills a TFiltrosPromissorias, SQLPromissorias
 * builds one query over both sources, and the base form opens it in Lista.Q. Imprimir and Exportar
 * work on that open dataset, so a selection has to come first. Imprimir either gives the marked
 * codes to a report or sends the rows to a chosen printer.
 */
#include "finance/cash/FormImprPromissoria.h"

#include "finance/cash/ControlesFiltro.h"
#include "finance/cash/ImpressaoCobranca.h"
#include "finance/cash/SelecaoBaixa.h"
#include "finance/cash/ServicoProtesto.h"
#include "framework/core/Aplicacao.h"
#include "framework/core/Excecao.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/output/FonteDataSet.h"
#include "framework/output/FormExportaArq.h"
#include "framework/output/FormImpressoras.h"
#include "framework/output/RelatorioJasper.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/session/Sessao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// The two sources are combined by union all inside a subquery. The wrapper lets the filters and
// the order use names such as dtemi and carcod, which a where clause cannot see in the select that
// defines them. The union matches columns by position and takes the names from its first part, so
// a column added to one part has to be added at the same place in the other.
TFiltroSQL SQLPromissorias(const TFiltrosPromissorias &f, int empresa)
{
    // the customer's side of both sources
    const QString cliente =
        QStringLiteral(" p.parcod as clicod, p.pardes as clides, p.parfan as clifan, p.parcnpjcpf as clicnpj, p.parierg as clirg, p.parrua as clirua,"
                       " cliruacob, clibaicob, clifonecob, clicepcob, mundes as climundes, munufsigla as cliuf, locdes, r.parcod as rcacod, r.parfan as rcafan");
    // Both fragments rely on the aliases p and r or on tables joined here, so each part of the
    // union has to define p and r. The left joins keep a title whose partner has no cli row, place
    // or town.
    const QString juncoes = QStringLiteral(" left join cli on cliparcod = p.parcod left join loc on loccod = cliloccod left join mun on muncod = climuncodcob");
    TFiltroSQL r;
    // nfnum puts the instalment text behind a dash when there is one: invoice 4512 with cprpgparc
    // 2 gives 4512-2, and with a blank cprpgparc just 4512. The coalesce stops a missing invoice
    // number from making the whole text null. codigo is cprpgcprcod in the first part and doccod
    // in the second, where parcela is fixed at 1.
    r.sql = QStringLiteral("select * from (select cast(' ' as varchar(1)) as chk, 'A' as sta, cprempparcod as empcod, cprdemi as dtemi,"
                           " cast(cprdocnum as varchar(40)) as documento,"
                           " coalesce(cpr_notafiscal, '') || case when trim(coalesce(cprpgparc, '')) <> '' then '-' || trim(cprpgparc) else '' end as nfnum,"
                           " cprpgcprcod as codigo, cprpgcod as parcela, cprpgdvenc as dtvenc, cprpgv as valor, nfcarcod as carcod,"
                           " tccod, tctdoc, tcdes, tcban,") +
            cliente +
            QStringLiteral(" from cpr join cprpg on cprpgcprcod = cprcod and cprpgcprempparcod = cprempparcod join tc on tccod = cprpgtccod"
                           " join par p on p.parcod = cprdevparcod left join par r on r.parcod = cprrcaparcod") +
            juncoes +
            QStringLiteral(" left join nf on nfcod = cprnfcod where cprempparcod = :e1 and cprtipo in ('CRC','CRO') and cprpgsta in ('A')"
                           " union all select cast(' ' as varchar(1)), 'E', docempparcod, docdlan, cast(doc_notafiscal as varchar(40)),"
                           " coalesce(cast(doc_notafiscal as varchar(40)), '') || case when trim(coalesce(docparc, '')) <> '' then '-' || trim(docparc) else '' end,"
                           " doccod, 1, docdvenc, docv, doccarcod, tccod, tctdoc, tcdes, tcban,") +
            cliente +
            QStringLiteral(" from doc join tc on tccod = doctccod join par p on p.parcod = docdevparcod left join par r on r.parcod = docrcaparcod") + juncoes +
            QStringLiteral(" where docempparcod = :e2 and doctipo in ('CRC','CRO') and docsta not in ('RN','EX','BA')) s where 1=1");
    // One company value for each part of the union, :e1 and :e2, ahead of the filter values.
    r.valores << empresa << empresa;
    // In the second part dtemi holds docdlan, so tipoData 0 filters the settled documents by that
    // date.
    if (!f.qualquerData) AcrescentarPeriodo(r, f.tipoData == 0 ? QStringLiteral("dtemi") : QStringLiteral("dtvenc"), f.de, f.ate);
    // Each part writes its own constant into sta, so this condition alone decides which source
    // supplies the rows.
    r.sql += f.efetivados ? QStringLiteral(" and sta = 'E'") : QStringLiteral(" and sta = 'A'");
    if (f.cliente > 0) AcrescentarCondicao(r, QStringLiteral(" and clicod = :cli"), f.cliente);
    // A title with no carcod has null there and drops out as soon as this filter is used.
    if (f.carregamento > 0) AcrescentarCondicao(r, QStringLiteral(" and carcod = :car"), f.carregamento);
    // The filter works on the combined nfnum, so the instalment text behind the dash takes part in
    // the match.
    AcrescentarContem(r, QStringLiteral("nfnum"), f.notaFiscal.trimmed());
    if (f.cobranca > 0) AcrescentarCondicao(r, QStringLiteral(" and tccod = :tc"), f.cobranca);
    // a document number that is not a number sorts as 0
    const QString numero = QStringLiteral("case when documento ~ '^[0-9]{1,9}$' then cast(documento as integer) else 0 end");
    // %1 becomes the numeric form of documento, so 9 sorts before 10, which a text sort would
    // reverse. The pattern stops at nine digits because 999999999 still fits an integer, while a
    // ten-digit number may not. codigo comes last to settle ties, and qBound keeps the index
    // within the three entries.
    static const char *const ordens[] = {" order by %1, dtvenc, clifan, codigo", " order by dtvenc, clifan, %1, codigo", " order by clifan, %1, dtvenc, codigo"};
    r.sql += QString::fromUtf8(ordens[qBound(0, f.ordem, 2)]).arg(numero);
    return r;
}

TFormImprPromissoria::TFormImprPromissoria(QWidget *pai)
    : TFormSelecaoCobranca(QStringLiteral("FormImprPromissoria"), QStringLiteral("Imprimir Promissórias"), QStringLiteral("IMPRIMIR PROMISSÓRIAS [v16.07.12.1]"), pai)
{
    Lista.Q.nome = QStringLiteral("QDoc");
    tbAjuda->hide();   // F1 only
    ComboLay = new QComboBox(corpo());
    ComboLay->setObjectName(QStringLiteral("ComboLay"));
    // Imprimir tests for index 1, the report; index 0 is the text layout.
    ComboLay->addItems({QStringLiteral("Layout Formulario Contínuo 240x140 mm"), QStringLiteral("Layout Jato-Tinta")});
    Editnfnum = EditFiltro(QStringLiteral("Editnfnum"), corpo(), false, 90);
    Editpar = EditFiltro(QStringLiteral("Editpar"), corpo(), false, 70);
    EditparDes = EditFiltro(QStringLiteral("EditparDes"), corpo(), true);
    EditTcCod = EditFiltro(QStringLiteral("EditTcCod"), corpo(), false, 50);
    // Three characters limit a typed code to 999.
    EditTcCod->setMaxLength(3);
    EditTcDes = EditFiltro(QStringLiteral("EditTcDes"), corpo(), true);
    EditCar = EditFiltro(QStringLiteral("EditCar"), corpo(), false, 80);
    ComboData = new QComboBox(corpo());
    ComboData->setObjectName(QStringLiteral("ComboData"));
    // Index 0 filters by dtemi and any other by dtvenc, see SQLPromissorias.
    ComboData->addItems({QStringLiteral("Dt. Emissão"), QStringLiteral("Dt. Vencimento")});
    // The database supplies today's date, which keeps a wrong workstation clock out of the default
    // period.
    const QDate hoje = SelecionarValor(QStringLiteral("select current_date")).toDate();
    Dti = DataFiltro(QStringLiteral("Dti"), corpo(), hoje);
    Dtf = DataFiltro(QStringLiteral("Dtf"), corpo(), hoje);
    CheckQData = new QCheckBox(QStringLiteral("Qualquer Data"), corpo());
    CheckQData->setObjectName(QStringLiteral("CheckQData"));
    ComboBoxOrdem = new QComboBox(corpo());
    ComboBoxOrdem->setObjectName(QStringLiteral("ComboBoxOrdem"));
    // Same order as the sort texts in SQLPromissorias.
    ComboBoxOrdem->addItems({QStringLiteral("Nota Fiscal"), QStringLiteral("Dt. Venc."), QStringLiteral("Cliente")});
    CBSit = new QComboBox(corpo());
    CBSit->setObjectName(QStringLiteral("CBSit"));
    // Selecionar takes index 0 as settled, so the order of these two items must not change.
    CBSit->addItems({QStringLiteral("Efetivados"), QStringLiteral("Não Efetivados")});
    const auto rotulo = [this](const char *t) { return new QLabel(QString::fromUtf8(t), corpo()); };
    Filtro->addLayout(LinhaControles({rotulo("Layout"), ComboLay, rotulo("Situação"), CBSit, rotulo("Número NF"), Editnfnum, rotulo("Carregamento"), EditCar}),
                      0, 0);
    Filtro->addLayout(LinhaControles({rotulo("Cliente"), Editpar, EditparDes, rotulo("Tipo de Cobrança"), EditTcCod, EditTcDes}), 1, 0);
    Filtro->addLayout(LinhaControles({rotulo("Data"), ComboData, Dti, Dtf, CheckQData, rotulo("Ordenar por"), ComboBoxOrdem}), 2, 0);
    VincularLookupCodigo(Editpar, nullptr, QStringLiteral("select pardes from par join cli on cliparcod=:0 and parsit<>'I' and cliparcod=parcod"),
                         QStringLiteral("select parcod as Código, pardes as Descrição, parcnpjcpf as CPF from par join cli on cliparcod = parcod"
                                        " where parsit <> 'I' and pardes like :0 order by pardes"),
                         {EditparDes});
    // Typed codes and the search list are both limited to collection types with tctdoc 'NP'.
    VincularLookupCodigo(EditTcCod, nullptr, QStringLiteral("select tcdes as descricao from tc where tccod=:0 and tctdoc='NP'"),
                         QStringLiteral("select tccod as codigo,tcdes as descricao from tc where tcdes like :0 and tctdoc='NP' order by tcdes"), {EditTcDes});
    // The names on the left are the outer names of the union, that is, those given in its first
    // part.
    DefinirColunas({{QStringLiteral("chk"), QStringLiteral("chk"), 24}, {QStringLiteral("sta"), QStringLiteral("STA")},
                    {QStringLiteral("empcod"), QStringLiteral("Filial")}, {QStringLiteral("dtemi"), QStringLiteral("Dt.Emissão")},
                    {QStringLiteral("nfnum"), QStringLiteral("Nota Fiscal")}, {QStringLiteral("codigo"), QStringLiteral("Cód.Doc")},
                    {QStringLiteral("dtvenc"), QStringLiteral("Dt.Venc")}, {QStringLiteral("valor"), QStringLiteral("Valor")},
                    {QStringLiteral("carcod"), QStringLiteral("Cód.Carreg")}, {QStringLiteral("tctdoc"), QStringLiteral("Cód.Cob")},
                    {QStringLiteral("tcdes"), QStringLiteral("Cobrança")}, {QStringLiteral("tcban"), QStringLiteral("Cód.Banco")},
                    {QStringLiteral("clicod"), QStringLiteral("Cód.Cli")}, {QStringLiteral("clifan"), QStringLiteral("Cliente"), 160},
                    {QStringLiteral("clicnpj"), QStringLiteral("CNPJ")}, {QStringLiteral("clirg"), QStringLiteral("RG")},
                    {QStringLiteral("clirua"), QStringLiteral("Endereço")}, {QStringLiteral("cliruacob"), QStringLiteral("End.Cobrança")},
                    {QStringLiteral("clibaicob"), QStringLiteral("Bairro.Cobrança")}, {QStringLiteral("clifonecob"), QStringLiteral("Telefone")},
                    {QStringLiteral("clicepcob"), QStringLiteral("Cep")}, {QStringLiteral("climundes"), QStringLiteral("Cidade")},
                    {QStringLiteral("locdes"), QStringLiteral("Localidade")}, {QStringLiteral("cliuf"), QStringLiteral("UF")},
                    {QStringLiteral("rcacod"), QStringLiteral("Cód.RCA")}, {QStringLiteral("rcafan"), QStringLiteral("Vendedor")}},
                   {QStringLiteral("valor")});
    // the company's stored duplicata layout preselects the note layout; a layout the notes do
    // not have (2 to 4) leaves layout 0, the text road, chosen
    const int armazenado = ValorInteiro(SelecionarValor(QStringLiteral("select conflayduplicata from conf where confempparcod = :0"), EmpresaAtual));
    ComboLay->setCurrentIndex(armazenado == 1 ? 1 : 0);
    connect(tbSelecionar, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Selecionar(); }); });
    connect(tbImprimir, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Imprimir(); }); });
    tbExportar = new QPushButton(QStringLiteral("Exportar"), corpo());
    tbExportar->setObjectName(QStringLiteral("tbExportar"));
    // Inserting at the index of tbSair pushes that button one place on, so Exportar ends up just
    // before it.
    Botoes->insertWidget(Botoes->indexOf(tbSair), tbExportar);
    connect(tbExportar, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Exportar(); }); });
}

// The whole selection, marked or not, to a workbook or a text file on the desktop.
void TFormImprPromissoria::Exportar()
{
    // Covers both a selection that was not opened yet and one that found nothing; the user gets
    // the same message.
    if (!Lista.Q.ativo() || Lista.Q.vazio()) {
        MostrarMensagem(QStringLiteral("Não há nada a ser exportado"), tmInformacao);
        return;
    }
    // The source is built over Lista.Q itself, so the export shows the rows of the last selection,
    // not filters changed since.
    TFonteDataSet fonte(Lista.Q);
    ExportarDados(fonte, PastaAreaTrabalho() + QStringLiteral("/Notas promissorias"));
}

// Filters take effect only here; changing a widget does not touch the rows already listed.
void TFormImprPromissoria::Selecionar()
{
    TFiltrosPromissorias f;
    f.efetivados = CBSit->currentIndex() == 0;
    f.qualquerData = CheckQData->isChecked();
    f.tipoData = ComboData->currentIndex();
    f.de = Dti->date();
    f.ate = Dtf->date();
    // An empty edit becomes 0 through toInt, and SQLPromissorias skips a code that is not above 0.
    f.cliente = Editpar->text().trimmed().toInt();
    f.carregamento = EditCar->text().trimmed().toInt();
    f.cobranca = EditTcCod->text().trimmed().toInt();
    f.notaFiscal = Editnfnum->text();
    f.ordem = ComboBoxOrdem->currentIndex();
    // The flag matches the blank that the query puts in chk: rows start unmarked, the opposite of
    // the duplicata form, and the user picks the notes to print.
    AbrirSelecao(SQLPromissorias(f, EmpresaAtual), false);
}

void TFormImprPromissoria::Imprimir()
{
    // Before the first selection the button does nothing; after a selection with no rows it says
    // so.
    if (!Lista.Q.ativo()) return;
    if (Lista.Quantidade() == 0) {
        MostrarMensagem(QStringLiteral("Não existe nada a ser impresso."), tmAdvertencia);
        return;
    }
    if (ComboLay->currentIndex() == 1) {
        QList<int> codigos;
        // Marcado tests the current row, so the cursor has to visit each one. The walk leaves the
        // dataset at its end.
        for (Lista.Q.primeiro(); !Lista.Q.eof(); Lista.Q.proximo())
            if (Lista.Marcado()) codigos << Lista.Q.campo(QStringLiteral("codigo")).inteiro();
        TRelatorioVisualizador r(QStringLiteral("zb_promissoria"));
        r.AdicionarParametro(QStringLiteral("P_CODIGO"), ListaDocumentosCarta(codigos));
        r.Visualizar(frVisualizar);
        // The report is shown for viewing, so this way needs no printer choice.
        return;
    }
    const QString porta = EscolherImpressora();
    // No printer chosen, nothing printed.
    if (porta.isEmpty()) return;
    // The literal 0 is the text layout, the one left once index 1 has returned above. Unlike the
    // duplicata form, nothing is written to conf.
    ComControleDesabilitado(EditCar, [&] { ImprimirPromissorias(Lista.Q, 0, Lista.CampoMarca, porta); });
}

void TFormImprPromissoria::FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift)
{
    if (tecla == Qt::Key_Escape) {
        // tecla is passed by reference; setting it to 0 before the question marks the key as used,
        // whatever the answer. The return then keeps the base class from handling Esc as well.
        tecla = 0;
        if (MostrarMensagem(QStringLiteral("Deseja realmente cancelar essa operação?"), tmConfirmacao) == mrYes) close();
        return;
    }
    TFormSelecaoCobranca::FormKeyDown(sender, tecla, shift);
}
