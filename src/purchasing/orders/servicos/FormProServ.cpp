/*
 * Builds the service register screen and the product listing beside it, and joins the memo, which
 * is bound to no field, to the save. The record's fields are edited through Painel, while
 * mostrarRegistro copies the observation and the descriptive names from DM to the screen. On
 * saving, tbGravarClick passes the memo to DM first and closes the save afterwards. Selecionar
 * fills QRelacao, the shared source for the grid, the count, Imprimir and Exportar.
 */
#include "purchasing/orders/servicos/FormProServ.h"

#include "framework/crud/EstadoCRUD.h"
#include "framework/crud/PainelCadastro.h"
#include "framework/crud/TratamentoGravacao.h"
#include "framework/db/AcessoServidor.h"
#include "framework/forms/Mensagem.h"
#include "framework/grid/ModeloDataSet.h"
#include "framework/input/CompCtrl.h"
#include "framework/output/FonteDataSet.h"
#include "framework/output/FormExportaArq.h"
#include "framework/output/ImpressaoRAV.h"
#include "framework/search/CriadorLookup.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/session/Sessao.h"
#include "purchasing/orders/servicos/RelacaoProdutosServico.h"
#include "registers/parties/party/ConsultaRelacao.h"
#include "registers/products/records/ListagemProdutos.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

TFormProServ::TFormProServ(QWidget *pai) : TFormCRUDModulo(QStringLiteral("formproserv"), pai)
{
    setObjectName(QStringLiteral("FormProServ"));
    setWindowTitle(QStringLiteral("Cadastro de Serviços"));
    definirTitulo(QStringLiteral("SERVIÇOS [V20.03.13.01]"));
    definirTopicoAjuda(44);
    // The button and the description are created before the NCM field because adicionarCampo
    // receives them as its companions on the same row.
    bbNCM = Painel->criarBotaoLista(QStringLiteral("bbNCM"), QStringLiteral("Listagem de NCMs"));
    EditNCMDes = Painel->criarDescricao(QStringLiteral("EditNCMDes"));
    DBEditDes = Painel->adicionarCampo(QStringLiteral("DBEditDes"), QStringLiteral("Descrição"), QStringLiteral("proservdes"), 120);
    DBEditUn = Painel->adicionarCampo(QStringLiteral("DBEditUn"), QStringLiteral("Unidade"), QStringLiteral("proservun"), 10);
    DBEditRef = Painel->adicionarCampo(QStringLiteral("DBEditRef"), QStringLiteral("Referência"), QStringLiteral("proservref"), 20);
    DBEditNCM = Painel->adicionarCampo(QStringLiteral("DBEditNCM"), QStringLiteral("NCM"), QStringLiteral("proservncm"), 40, {bbNCM, EditNCMDes});
    DBEditVl = Painel->adicionarCampo(QStringLiteral("DBEditVl"), QStringLiteral("Valor"), QStringLiteral("proservvl"));
    // The memo is added as a plain row without a field name. Its text therefore has to be loaded
    // by mostrarRegistro and collected by tbGravarClick.
    MemoObs = new QPlainTextEdit(Painel);
    MemoObs->setObjectName(QStringLiteral("MemoObs"));
    MemoObs->setTabChangesFocus(true);
    Painel->adicionarLinha(QStringLiteral("Observação"), {MemoObs});
    EditCadUsu = Painel->criarDescricao(QStringLiteral("EditCadUsu"));
    EditAltUsu = Painel->criarDescricao(QStringLiteral("EditAltUsu"));
    Painel->adicionarLinha(QStringLiteral("Cadastrado por"), {EditCadUsu});
    Painel->adicionarLinha(QStringLiteral("Alterado por"), {EditAltUsu});
    for (QLineEdit *e : {DBEditDes, DBEditUn, DBEditRef}) TCompCtrl::Create(e)->MaiusculasSemAcento();
    TCompCtrl::Create(DBEditNCM)->SomenteNumeros();
    TCompCtrl::Create(DBEditVl)->SomenteValorDecimal();
    // The first statement describes a typed NCM code, the second feeds the list opened by bbNCM.
    // The cast to varchar lets ncmdes be compared with the typed pattern.
    LookupNCM = VincularLookupCodigo(DBEditNCM, bbNCM, QStringLiteral("select ncmdes from ncm where ncmnum =:0 "),
                                     QStringLiteral("select ncmnum,ncmdes as Descrição from ncm where cast(ncmdes as varchar(254)) like :0 order by ncmdes"),
                                     {EditNCMDes});

    ConfigurarExclusao(QStringLiteral("proservdes"), QStringLiteral("o Serviço"));
    ConfigurarBusca(QStringLiteral("select proservcod,proservdes as descricao from proserv where proservdes like :0 order by proservdes"),
                    QStringLiteral("proservdes"));
    ConfigurarListagem(QStringLiteral("Serviços"),
                       QStringLiteral("select proservcod as Código,cast(proservdes as varchar(50)) as Descrição from proserv  order by Descrição"));

    // the register and the product listing in two pages
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    // The panel already sits in the form's body layout; it is taken out there before it becomes a
    // tab, and the tab control then takes its place.
    layoutCorpo()->removeWidget(Painel);
    PageControl->addTab(Painel, QStringLiteral("Cadastro"));
    layoutCorpo()->addWidget(PageControl, 1);

    // "Relação" selects; "Resultados" holds the rows, their count, print and export
    auto *relacao = new QWidget(this);
    relacao->setObjectName(QStringLiteral("TabRelacao"));
    auto *v = new QVBoxLayout(relacao);
    btSelecionar = new QPushButton(QStringLiteral("&Selecionar"), relacao);
    btSelecionar->setObjectName(QStringLiteral("btSelecionar"));
    v->addWidget(new QLabel(QStringLiteral("Produtos da empresa com a sua classificação, uma linha por embalagem."), relacao));
    auto *linhaSelecionar = new QHBoxLayout;
    linhaSelecionar->addWidget(btSelecionar);
    linhaSelecionar->addStretch(1);
    v->addLayout(linhaSelecionar);
    v->addStretch(1);
    PageControl->addTab(relacao, QStringLiteral("Relação"));

    TabResultados = new QWidget(this);
    TabResultados->setObjectName(QStringLiteral("TabResultados"));
    auto *r = new QVBoxLayout(TabResultados);
    auto *botoes = new QHBoxLayout;
    btImprimir = new QPushButton(QStringLiteral("Imprimir"), TabResultados);
    btImprimir->setObjectName(QStringLiteral("btImprimir"));
    btExportar = new QPushButton(QStringLiteral("&Exportar"), TabResultados);
    btExportar->setObjectName(QStringLiteral("btExportar"));
    LabelQtde = new QLabel(TabResultados);
    LabelQtde->setObjectName(QStringLiteral("LabelQtde"));
    botoes->addWidget(btImprimir);
    botoes->addWidget(btExportar);
    botoes->addStretch(1);
    botoes->addWidget(LabelQtde);
    r->addLayout(botoes);
    GridRelacao = new QTableView(TabResultados);
    GridRelacao->setObjectName(QStringLiteral("GridRelacao"));
    r->addWidget(GridRelacao, 1);
    PageControl->addTab(TabResultados, QStringLiteral("Resultados"));
    QRelacao.nome = QStringLiteral("QueryRelacao");
    // The fields are defined from the same column list that Imprimir walks, so the titles on the
    // grid and on paper stay equal. A column added to the SELECT needs its entry in that list too.
    for (const auto &[campo, titulo] : ColunasRelacaoProdutosServico()) QRelacao.definirCampo(campo).definirRotulo(titulo);
    VincularGrade(GridRelacao, &DsRelacao);
    connect(btSelecionar, &QPushButton::clicked, this, [this] { ExecutarGravacao([this] { Selecionar(); }); });
    connect(btImprimir, &QPushButton::clicked, this, [this] { ExecutarGravacao([this] { Imprimir(); }); });
    connect(btExportar, &QPushButton::clicked, this, [this] { ExecutarGravacao([this] { Exportar(); }); });

    // The memo and the NCM button follow the editing state here, since neither is tied to a field.
    // An insertion also brings the "Cadastro" page forward, in case the user was on one of the
    // listing pages.
    EstadoCRUD1->aoMudarDeEstado = [this](TEstadoTela e) {
        const bool editando = e == tetInsercao || e == tetAlteracao;
        bbNCM->setEnabled(editando);
        MemoObs->setReadOnly(!editando);
        if (e == tetInsercao) PageControl->setCurrentIndex(0);
    };
    EstadoCRUD1->aoMudarDeRegistro = [this](TDataSet &) { mostrarRegistro(); };
}

// QRelacao and DsRelacao are members and go before the base class deletes the child widgets, the
// grid among them. The query is closed here, while the grid and its source still exist.
TFormProServ::~TFormProServ() { QRelacao.fechar(); }

void TFormProServ::mostrarRegistro()
{
    // DM must have loaded the record beforehand: this copies what CarregarDadosRegistro left there
    // and queries nothing itself.
    EditNCMDes->setText(DM->DescricaoNCM);
    EditCadUsu->setText(DM->NomeCriador);
    EditAltUsu->setText(DM->NomeAlterador);
    MemoObs->setPlainText(DM->Observacao);
}

void TFormProServ::tbGravarClick()
{
    // Must precede the inherited save, because DM writes the observation while that save is
    // running.
    DM->EntregarObservacao(MemoObs->toPlainText());
    TFormCRUD::tbGravarClick();
    // A dataset still in edit after the inherited click means the save did not go through.
    // EncerrarGravacao(false) then ends the hold without reloading, and the early return keeps
    // mostrarRegistro from replacing the typed memo with the stored text.
    const bool recusada = DM->Q.editando();   // still editing: the memo stays as typed
    DM->EncerrarGravacao(!recusada);
    if (recusada) return;
    mostrarRegistro();
}

void TFormProServ::Selecionar()
{
    TConsultaRelacao consulta;
    // The call returns the statement and fills the arguments of the same object, so text and
    // values cannot drift apart.
    consulta.sql = SQLRelacaoProdutosServico(EmpresaAtual, consulta.argumentos);
    AbrirConsultaRelacao(QRelacao, consulta);
    // The count is read after the query is opened, and the results page comes forward last, with
    // grid and label already filled.
    LabelQtde->setText(QStringLiteral("Qtde Total: ") + QString::number(QRelacao.quantidadeRegistros()));
    PageControl->setCurrentWidget(TabResultados);
}

void TFormProServ::Imprimir()
{
    // Covers both a query never opened and a selection without rows. The columns below are looked
    // up in QRelacao, so this test comes first.
    if (!QRelacao.ativo() || QRelacao.vazio()) {
        MostrarMensagem(QStringLiteral("Nestas condições não há o que ser impresso."), tmInformacao);
        return;
    }
    // the page prints the grid's rows and columns as shown, not a statement of its own
    QStringList titulos;
    // Titles and field pointers are collected in one loop and share their order. Position 0 is
    // "Código" with procod, position 1 "Descrição" with descricao, and the cells of a row follow
    // the same sequence.
    std::vector<TCampo *> campos;
    for (const auto &[nome, titulo] : ColunasRelacaoProdutosServico()) {
        titulos << titulo;
        campos.push_back(&QRelacao.campo(nome));
    }
    QList<QStringList> linhas;
    // Rows are read by position with valorNaPosicao instead of moving the current record, and
    // formatar gives the text of the field's own format.
    for (int i = 0; i < QRelacao.quantidadeRegistros(); ++i) {
        QStringList linha;
        for (TCampo *c : campos) linha << c->formatar(QRelacao.valorNaPosicao(i, *c));
        linhas << linha;
    }
    // A named local, alive until the method ends and so throughout ImprimirRAV, which itself
    // receives just the report name and the total. As an unnamed temporary it would be destroyed
    // before the report is printed.
    const TLinhasRelPro entregues(titulos, linhas);
    ImprimirRAV(QStringLiteral("RelPro.RAV"), {QStringLiteral("Total")}, {QString::number(QRelacao.quantidadeRegistros())});
}

void TFormProServ::Exportar()
{
    // The export reads QRelacao directly, thus the rows of the last selection and not a fresh
    // query.
    TFonteDataSet fonte(QRelacao);
    // The server's time ends the file name, with no colons in it: 14:25:30 becomes 142530. Exports
    // made in different seconds get different names.
    ExportarDados(fonte, QDir(PastaAreaTrabalho()).filePath(QStringLiteral("Listagem de Serviços ") +
                                                            DataHoraServidor().toString(QStringLiteral("dd-MM-yyyy hhmmss"))));
}
