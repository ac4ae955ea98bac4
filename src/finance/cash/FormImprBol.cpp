/*
 * Selects bank slips by the filters on screen, then prints them bank by bank or lists them on a
 * report page. Filtros turns the widgets into one plain structure; Selecionar uses it for two
 * queries, one filling Bancos and the other the list Lista.Q. Imprimir needs both results and
 * refuses to go on until a selection has been made, while Listagem needs only an open list with
 * rows. The three buttons reach these methods through the same exception wrapper.
 */
#include "finance/cash/FormImprBol.h"

#include "finance/cash/ControlesFiltro.h"
#include "finance/cash/FrmRelBol.h"
#include "finance/cash/ImpressaoCobranca.h"
#include "framework/core/Aplicacao.h"
#include "framework/core/Excecao.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/output/FormImpressoras.h"
#include "framework/output/ImpressaoRAV.h"
#include "framework/output/ImpressaoTexto.h"
#include "framework/search/CriadorLookup.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/search/EventoSQLLookup.h"
#include "framework/session/Sessao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

TFormImprBol::TFormImprBol(QWidget *pai)
    : TFormSelecaoCobranca(QStringLiteral("FormImprBol"), QStringLiteral("Imprimir Boletos"), QStringLiteral("Boletos"), pai)
{
    Lista.Q.nome = QStringLiteral("QBol");
    tbSelecionar->setText(QStringLiteral("Selecionar"));
    tbListagem = new QPushButton(QStringLiteral("&Listagem"), corpo());
    tbListagem->setObjectName(QStringLiteral("tbListagem"));
    // Stays off until Selecionar has run, which then gives it the same state as the print button.
    tbListagem->setEnabled(false);
    Botoes->insertWidget(3, tbListagem);
    EditCar = EditFiltro(QStringLiteral("EditCar"), corpo(), false, 80);
    Edit1 = EditFiltro(QStringLiteral("Edit1"), corpo(), true);
    Edit2 = EditFiltro(QStringLiteral("Edit2"), corpo(), true);
    Edit3 = EditFiltro(QStringLiteral("Edit3"), corpo(), true, 40);
    Edit4 = EditFiltro(QStringLiteral("Edit4"), corpo(), true, 60);
    RGEfet = new QComboBox(corpo());
    RGEfet->setObjectName(QStringLiteral("RGEfet"));
    // Filtros reads this combo by position, with 1 meaning "Sim", so the order of the items
    // matters. CBDataAb below is also passed on as an index.
    RGEfet->addItems({QStringLiteral("Não"), QStringLiteral("Sim")});
    EditNf = EditFiltro(QStringLiteral("EditNf"), corpo(), false, 90);
    EditValor = EditFiltro(QStringLiteral("EditValor"), corpo(), false, 90);
    EditTCCod = EditFiltro(QStringLiteral("EditTCCod"), corpo(), false, 50);
    EditTCCod->setMaxLength(3);
    EditTCDes = EditFiltro(QStringLiteral("EditTCDes"), corpo(), true);
    EditCli = EditFiltro(QStringLiteral("EditCli"), corpo(), false, 70);
    EditCliDes = EditFiltro(QStringLiteral("EditCliDes"), corpo(), true);
    CBDataAb = new QComboBox(corpo());
    CBDataAb->setObjectName(QStringLiteral("CBDataAb"));
    CBDataAb->addItems({QStringLiteral("D.Lanc"), QStringLiteral("D.Venc")});
    // The window opens on the due date with both dates set to today and "Qualquer Data" ticked.
    CBDataAb->setCurrentIndex(1);
    const QDate hoje = QDate::currentDate();
    Dti = DataFiltro(QStringLiteral("Dti"), corpo(), hoje);
    Dtf = DataFiltro(QStringLiteral("Dtf"), corpo(), hoje);
    CheckQData = new QCheckBox(QStringLiteral("Qualquer Data"), corpo());
    CheckQData->setObjectName(QStringLiteral("CheckQData"));
    CheckQData->setChecked(true);
    // The captions hold accented letters in plain char literals, hence the explicit UTF-8
    // conversion.
    const auto rotulo = [this](const char *t) { return new QLabel(QString::fromUtf8(t), corpo()); };
    Filtro->addLayout(LinhaControles({rotulo("Código do Carregamento"), EditCar, rotulo("Data do Carregamento"), Edit1, rotulo("Valor"), Edit2,
                                      rotulo("Status"), Edit3, rotulo("Qtde. Pedidos"), Edit4}),
                      0, 0);
    Filtro->addLayout(LinhaControles({rotulo("Efetivada"), RGEfet, rotulo("Nota Fiscal"), EditNf, rotulo("Valor"), EditValor, rotulo("Tipo Cob"),
                                      EditTCCod, EditTCDes}),
                      1, 0);
    Filtro->addLayout(LinhaControles({rotulo("Cliente"), EditCli, EditCliDes, CBDataAb, Dti, Dtf, CheckQData}), 2, 0);
    // The names must match fields returned by SQLBoletos; chk is the narrow mark column.
    DefinirColunas({{QStringLiteral("chk"), QStringLiteral("X"), 20}, {QStringLiteral("cprpgdvenc"), QStringLiteral("Dt. Venc.")},
                   {QStringLiteral("cprdlan"), QStringLiteral("Dt. Lanc.")}, {QStringLiteral("documento"), QStringLiteral("Num. Documento")},
                   {QStringLiteral("cprpgv"), QStringLiteral("Valor")}, {QStringLiteral("cprpgcprcod"), QStringLiteral("Conta")},
                   {QStringLiteral("cprpgcod"), QStringLiteral("Parcela")}, {QStringLiteral("parcod"), QStringLiteral("Cliente")},
                   {QStringLiteral("pardes"), QStringLiteral("Descrição"), 180}, {QStringLiteral("parcnpjcpf"), QStringLiteral("CNPJ - CPF")},
                   {QStringLiteral("cliruacob"), QStringLiteral("RUA"), 160}, {QStringLiteral("clibaicob"), QStringLiteral("Bairro")},
                   {QStringLiteral("clicepcob"), QStringLiteral("CEP")}, {QStringLiteral("mundes"), QStringLiteral("Município")},
                   {QStringLiteral("munufsigla"), QStringLiteral("UF")}, {QStringLiteral("tcban"), QStringLiteral("Banco")},
                   {QStringLiteral("parierg"), QStringLiteral("Inscrição")}, {QStringLiteral("nfpvcarcod"), QStringLiteral("Carregamento")},
                   {QStringLiteral("nfrcaparcod"), QStringLiteral("RCA")}},
                   {QStringLiteral("cprpgv")});
    // Both queries keep to charge types with tctdoc 'BO', so a code of another kind gets no
    // description here.
    VincularLookupCodigo(EditTCCod, nullptr, QStringLiteral("select tcdes from tc where tctdoc='BO' and tccod=:0"),
                         QStringLiteral("select tccod,tcdes from tc where tctdoc='BO' and tcdes like :0 order by tcdes"), {EditTCDes});
    // The join with cli limits the lookup to parties that have a customer record; a code present
    // only in par finds nothing.
    VincularLookupCodigo(EditCli, nullptr, QStringLiteral("select pardes from par join cli on cliparcod = parcod where parcod=:0"),
                         QStringLiteral("select parcod as Código, pardes as Razão, parfan as Fantasia, parcnpjcpf as CNPJCPF from par join cli on cliparcod = parcod"
                                        " where pardes like :0 order by pardes"),
                         {EditCliDes});
    // The first query returns data, valor, carsta and qtde, which land in Edit1 to Edit4 in that
    // order, so columns and fields must be changed together. Value and count take only orders with
    // pvvtatecar above zero. Both queries leave out the same five states, so a loading in one of
    // them is neither described nor offered. The search casts carcod to text because like compares
    // strings.
    VincularLookupCodigo(EditCar, nullptr,
                         QStringLiteral("select (select max(carsdhi) from cars where carscarcod = carcod and carscarempparcod = carempparcod and carscarsta = 'MT') as data,"
                                        " (select sum(pvvtatecar) from pv where pvcarcod = carcod and pvempparcod = carempparcod and pvvtatecar > 0) as valor,"
                                        " carsta, (select count(*) from pv where pvcarcod = carcod and pvempparcod = carempparcod and pvvtatecar > 0) as qtde"
                                        " from car where carcod = :0 and carsta not in ('EX','AT','ET','AE','EF')"),
                         QStringLiteral("select carcod, carsta from car where cast(carcod as varchar(254)) like :0 and carsta not in ('EX','AT','ET','AE','EF')"
                                        " order by carcod desc"),
                         {Edit1, Edit2, Edit3, Edit4});

    // Each slot body runs inside the wrapper because Qt does not support exceptions that leave a
    // slot.
    connect(tbSelecionar, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Selecionar(); }); });
    connect(tbImprimir, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Imprimir(); }); });
    connect(tbListagem, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Listagem(); }); });
}

TFiltrosBoletos TFormImprBol::Filtros() const
{
    // The numeric codes become 0 when the field is empty or not a number, so "12a" gives 0 just as
    // a blank does. Invoice and value are handed over as typed, without conversion here.
    TFiltrosBoletos f;
    f.efetivados = RGEfet->currentIndex() == 1;
    f.carregamento = EditCar->text().trimmed().toInt();
    f.cobranca = EditTCCod->text().trimmed().toInt();
    f.cliente = EditCli->text().trimmed().toInt();
    f.notaFiscal = EditNf->text();
    f.valor = EditValor->text();
    f.qualquerData = CheckQData->isChecked();
    f.tipoData = CBDataAb->currentIndex();
    f.de = Dti->date();
    f.ate = Dtf->date();
    return f;
}

void TFormImprBol::Selecionar()
{
    // One snapshot of the filters feeds both queries, so the banks and the slips are chosen under
    // the same conditions.
    const TFiltrosBoletos f = Filtros();
    // Emptied before the query because the loop below only appends; without this a second
    // selection would add its banks to those of the first.
    Bancos.clear();
    const TFiltroSQL bancos = SQLBancosBoletos(f, EmpresaAtual);
    TDataSet qtc(bancos.sql);
    qtc.definirParametros(bancos.valores);
    qtc.abrir();
    for (qtc.primeiro(); !qtc.eof(); qtc.proximo())
        Bancos << qMakePair(qtc.campo(QStringLiteral("tcban")).inteiro(), qtc.campo(QStringLiteral("tcdes")).texto().trimmed());
    AbrirSelecao(SQLBoletos(f, EmpresaAtual), true);
    // Reached only if both queries came back without an exception. Imprimir tests this flag, so
    // nothing can be printed before a first complete selection.
    m_selecionado = true;
    // Runs after AbrirSelecao so that the button copies the state the print button has once the
    // list is open.
    tbListagem->setEnabled(tbImprimir->isEnabled());
}

void TFormImprBol::Imprimir()
{
    // the code field being typed: a code its lookup does not describe stops the print
    for (QLineEdit *e : {EditTCCod, EditCli, EditCar}) {
        // Only the field that still has the focus and holds text is checked; the other two are
        // skipped.
        if (focusWidget() != e || e->text().trimmed().isEmpty()) continue;
        auto *lookup = e->findChild<TCriadorLookup *>();
        QString descricao;
        // Asks the field's own lookup for its description query, so the check follows the same
        // rule as the lookup. A field without a lookup or a provider leaves descricao empty and
        // passes.
        if (lookup && lookup->ProvedorSQL) lookup->ProvedorSQL(e, slDescricao, descricao);
        bool numero = false;
        const int codigo = e->text().trimmed().toInt(&numero);
        // Text such as "12a" fails the conversion and stops the print without a query; a number
        // such as 12 is looked up and stops it only if no record answers.
        if (!descricao.isEmpty() && (!numero || !ExisteRegistro(descricao, codigo))) {
            MostrarMensagem(QStringLiteral("Código \"Carregamento\" inexistente!"), tmAdvertencia);
            return;
        }
    }
    // The answer is the text of a refusal; an empty one lets the print continue. It comes before
    // the printer is asked for, so a refused loading costs the user no dialog.
    const QString recusa = VerificarCarregamentoBoleto(EditCar->text(), EmpresaAtual);
    if (!recusa.isEmpty()) {
        MostrarMensagem(recusa, tmAdvertencia);
        return;
    }
    // Ends silently when there is no selection to print from.
    if (!m_selecionado || !Lista.Q.ativo()) return;
    const QString porta = EscolherImpressora();
    // An empty name means no printer was chosen, and nothing is printed.
    if (porta.isEmpty()) return;
    // Prints from the open list and the banks gathered by Selecionar, not from the current
    // filters: a filter changed since then has no effect until the next selection. Notices raised
    // during the print are shown through the callback, and the work runs under
    // ComControleDesabilitado on the loading field.
    ComControleDesabilitado(EditCar, [&] { ImprimirBoletosBancos(Lista.Q, Bancos, porta, [](const QString &aviso) { MostrarMensagem(aviso, tmInformacao); }, EmpresaAtual); });
}

void TFormImprBol::Listagem()
{
    // The active test comes first, so vazio is not asked of a list that was never opened.
    if (!Lista.Q.ativo() || Lista.Q.vazio()) {
        MostrarMensagem(QStringLiteral("Nestas condições não há o que ser impresso."), tmInformacao);
        return;
    }
    const QString data = DataListagemBoletos();
    ComControleDesabilitado(tbListagem, [&] {
        // Must be a named local: it lives to the end of the lambda and so spans the ImprimirRAV
        // call, whereas an unnamed temporary would be destroyed before the page is drawn.
        const TDataSetEmImpressao emImpressao(BoletosEmListagem(), Lista.Q);
        // Names and values are paired by position, "Data" with data and "Qtde" with the row count,
        // so a list of 12 slips passes "12". The two lists must keep the same length and order.
        ImprimirRAV(QStringLiteral("ListBol.RAV"), {QStringLiteral("Data"), QStringLiteral("Qtde")}, {data, QString::number(Lista.Q.quantidadeRegistros())});
    });
}
