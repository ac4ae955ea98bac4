/*
 * Builds the window that asks the report server for one fiscal book and turns its inputs into the
 * request. The constructor creates just the inputs that the book's tipo needs and leaves the other
 * pointers null. BtnGerarClick switches on the same tipo, so it touches only controls that exist;
 * a new tipo must be handled in both places. The dates start at the server's day, and for the
 * entries register the company's saved settings then replace them. Combo positions travel to the
 * request as plain numbers, so the order of their items is part of the contract with the request
 * functions.
 */
#include "books/listings/FormLivroFiscalServidor.h"

#include "books/listings/ControlesLivros.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/search/CriadorLookup.h"
#include "framework/session/Sessao.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The starting day comes from the database server, so a workstation with a wrong clock still
// proposes the right date.
QDateEdit *dataHojeLivroServidor(QWidget *pai, const char *nome)
{
    QDateEdit *d = DataLivroFiscal(pai, nome);
    d->setDate(DataHoraServidor().date());
    return d;
}

// Callers later read currentIndex(), not the text, so inserting or reordering itens changes the
// number sent for each choice. The first item is the initial choice, because QComboBox selects
// index 0 when items are added to an empty box.
QComboBox *comboLivroServidor(QWidget *pai, const char *nome, const QStringList &itens)
{
    auto *c = new QComboBox(pai);
    c->setObjectName(QString::fromLatin1(nome));
    c->addItems(itens);
    return c;
}

} // namespace

// Widgets are parented to corpo() or to the toolbar, so Qt deletes them with the window and no
// destructor is needed. Which member pointers are set depends on livro.tipo: test them, or the
// tipo, before use.
TFormLivroFiscalServidor::TFormLivroFiscalServidor(const TDefinicaoLivroServidor &livro, QWidget *pai)
    : TFormBase(pai), m_livro(livro)
{
    setObjectName(QString::fromLatin1(livro.classe));
    setWindowTitle(QString::fromUtf8(livro.titulo));
    definirKeyPreview(true);
    auto *layout = new QVBoxLayout(corpo());
    auto *barra = new QToolBar(corpo());
    barra->setObjectName(QStringLiteral("ToolBar1"));
    const bool registroSaida = livro.tipo == TTipoLivroServidor::RegistroSaida;
    BtnGerar = BotaoLivroFiscal(barra, "BtnGerar", registroSaida ? QStringLiteral("&Imprimir") : QStringLiteral("&Gerar"), barra);
    // The output register gets no exit button, so BtnSair stays null for it.
    if (!registroSaida) {
        barra->addSeparator();
        BtnSair = BotaoLivroFiscal(barra, "BtnSair", QStringLiteral("&Sair"), barra);
        connect(BtnSair, &QToolButton::clicked, this, &QWidget::close);
    }
    layout->addWidget(barra);
    auto *campos = new QFormLayout;
    layout->addLayout(campos);

    if (registroSaida) {
        // The index is the first argument of RequisicaoRegistroSaida: "Dt.Entrada" sends 0 and
        // "Dt.Saída" sends 1.
        ComboTipoData = comboLivroServidor(corpo(), "ComboTipoData", {QStringLiteral("Dt.Entrada"), QStringLiteral("Dt.Saída")});
        campos->addRow(QStringLiteral("Tipo de Data"), ComboTipoData);
        Dti = dataHojeLivroServidor(corpo(), "Dti");
        Dtf = dataHojeLivroServidor(corpo(), "Dtf");
        campos->addRow(QStringLiteral("De"), Dti);
        campos->addRow(QStringLiteral("Até"), Dtf);
        auto *empresa = new QHBoxLayout;
        // Starts at the session's company but can be edited; the request takes this text, while
        // the other books pass EmpresaAtual itself.
        EditEmpresa = new QLineEdit(QString::number(EmpresaAtual), corpo());
        EditEmpresa->setObjectName(QStringLiteral("EditEmpresa"));
        BtnEmpresa = new QToolButton(corpo());
        BtnEmpresa->setObjectName(QStringLiteral("BtnEmpresa"));
        BtnEmpresa->setText(QStringLiteral("..."));
        EditEmpresaDes = new QLineEdit(corpo());
        EditEmpresaDes->setObjectName(QStringLiteral("EditEmpresaDes"));
        EditEmpresaDes->setReadOnly(true);
        // Without focus, Tab skips the name, which is filled from the code and never typed.
        EditEmpresaDes->setFocusPolicy(Qt::NoFocus);
        empresa->addWidget(EditEmpresa);
        empresa->addWidget(BtnEmpresa);
        empresa->addWidget(EditEmpresaDes, 1);
        campos->addRow(QStringLiteral("Empresa"), empresa);
        // The callback supplies the SQL for the kind of search asked: slDescricao finds the name
        // of one exact code, slLista lists the codes whose name matches a pattern. The join with
        // emp keeps parties that are not companies out of both. Any other tipo leaves sql as it
        // came.
        TCriadorLookup::Create(EditEmpresa, {EditEmpresaDes}, BtnEmpresa, [](QWidget *, int tipo, QString &sql) {
            if (tipo == slDescricao)
                sql = QStringLiteral("select pardes as Descrição from emp join par on parcod = empparcod where parcod =:0 ");
            else if (tipo == slLista)
                sql = QStringLiteral("select parcod as Código, pardes as Descrição from emp join par on parcod = empparcod"
                                     " where cast(pardes as varchar(254)) like :0 order by pardes");
        });
        // The edit received its code before the lookup was attached, so the name of the initial
        // company is fetched here with the same condition the lookup uses.
        EditEmpresaDes->setText(SelecionarValor(QStringLiteral("select pardes from emp join par on parcod = empparcod where parcod = :0"),
                                                EmpresaAtual)
                                    .toString());
        ComboOrigem = comboLivroServidor(corpo(), "ComboOrigem",
                            {QStringLiteral("Todos"), QStringLiteral("Estadual"), QStringLiteral("Interestadual"), QStringLiteral("Exterior")});
        campos->addRow(QStringLiteral("Origem"), ComboOrigem);
        ComboOrdem = comboLivroServidor(corpo(), "ComboOrdem",
                           {QStringLiteral("Natureza"), QStringLiteral("Dt.Entrada"), QStringLiteral("Nota Fiscal"), QStringLiteral("Alíq.ICMS")});
        campos->addRow(QStringLiteral("Ordenar por"), ComboOrdem);
        // The index goes straight to Visualizar as the output format, so "PDF" sends 1; the order
        // must agree with the format values Visualizar takes.
        ComboFormato = comboLivroServidor(corpo(), "ComboFormato", {QStringLiteral("Visualização"), QStringLiteral("PDF"), QStringLiteral("Excel(XLS)")});
        campos->addRow(QStringLiteral("Formato"), ComboFormato);
    } else if (livro.tipo == TTipoLivroServidor::Inventario) {
        // The inventory has a single stock date: Dtf stays null, which BtnGerarClick and any new
        // code must allow for.
        Dti = dataHojeLivroServidor(corpo(), "Dti");
        campos->addRow(QStringLiteral("Estoque de:"), Dti);
    } else {
        Dti = dataHojeLivroServidor(corpo(), "Dti");
        Dtf = dataHojeLivroServidor(corpo(), "Dtf");
        campos->addRow(QStringLiteral("Início"), Dti);
        campos->addRow(QStringLiteral("Fim"), Dtf);
        if (livro.tipo == TTipoLivroServidor::ApuracaoICMS) {
            // Only this book has the combo; its position, 0 to 2, goes to ParametrosApuracaoICMS.
            ComboPeriodo = comboLivroServidor(corpo(), "ComboPeriodo",
                                 {QStringLiteral("Dt. Lançamento"), QStringLiteral("Dt. Emissão"), QStringLiteral("Dt. Saída")});
            campos->addRow(QStringLiteral("Período"), ComboPeriodo);
        }
        if (livro.tipo == TTipoLivroServidor::RegistroEntrada) {
            EditEspecie = new QLineEdit(corpo());
            EditEspecie->setObjectName(QStringLiteral("EditEspecie"));
            EditEspecie->setMaxLength(6);
            campos->addRow(QStringLiteral("Espécie"), EditEspecie);
            EditPagina = new QLineEdit(corpo());
            EditPagina->setObjectName(QStringLiteral("EditPagina"));
            // Accepts digits and commas, and also an empty edit. The validator belongs to
            // EditPagina and is deleted with it.
            EditPagina->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9,]*")), EditPagina));
            campos->addRow(QStringLiteral("Página"), EditPagina);
            TConsulta q(QStringLiteral("select confNatLFiscais,confdtiLFiscais,confdtfLFiscais,confespLFiscais,confpaginaLFiscais"
                                       " from conf where confempparcod=:0"));
            q.definirParametros(QVariantList{EmpresaAtual});
            q.abrir();
            // A company without a settings row keeps today's dates and blank edits. With a row,
            // each null date leaves its own edit at today, so one end of the period may come from
            // the settings and the other from the server.
            if (!q.eof()) {
                if (!q.nulo(QStringLiteral("confdtiLFiscais"))) Dti->setDate(q.data(QStringLiteral("confdtiLFiscais")));
                if (!q.nulo(QStringLiteral("confdtfLFiscais"))) Dtf->setDate(q.data(QStringLiteral("confdtfLFiscais")));
                EditEspecie->setText(q.texto(QStringLiteral("confespLFiscais")).trimmed());
                EditPagina->setText(QString::number(q.inteiro(QStringLiteral("confpaginaLFiscais"))));
            }
        }
    }
    layout->addStretch();
    declararSemGravacao(BtnGerar);   // it only asks the report
    connect(BtnGerar, &QToolButton::clicked, this, &TFormLivroFiscalServidor::BtnGerarClick);
}

void TFormLivroFiscalServidor::FormShow(QObject *sender)
{
    TFormBase::FormShow(sender);
    // The inventory date returns to the server's day on every FormShow, dropping what was typed
    // before. The other books keep their dates, since resetting them would lose the period loaded
    // from the settings.
    if (m_livro.tipo == TTipoLivroServidor::Inventario) Dti->setDate(DataHoraServidor().date());
}

void TFormLivroFiscalServidor::BtnGerarClick()
{
    // Qt does not support exceptions leaving a slot, so a failure in building or sending the
    // request is shown here and the window stays open for another try.
    try {
        switch (m_livro.tipo) {
        case TTipoLivroServidor::RegistroSaida:
            RequisicaoRegistroSaida(ComboTipoData->currentIndex(), Dti->date(), Dtf->date(), EditEmpresa->text(),
                                    ComboOrigem->currentIndex(), ComboOrdem->currentIndex())
                .Visualizar(ComboFormato->currentIndex());
            break;
        case TTipoLivroServidor::ApuracaoICMS:
            ImprimirApuracaoICMS(ParametrosApuracaoICMS(EmpresaAtual, NomeFantasiaUsuario(), ComboPeriodo->currentIndex(), Dti->date(),
                                                        Dtf->date()));
            break;
        default:
            // Without Dtf the stock date serves as both ends: 31/12 is sent as the period 31/12 to
            // 31/12. This branch also serves any tipo without a case of its own, and always asks
            // for the on-screen view.
            RequisicaoLivroServidor(m_livro, EmpresaAtual, NomeFantasiaUsuario(), Dti->date(), Dtf ? Dtf->date() : Dti->date())
                .Visualizar(frVisualizar);
            break;
        }
    } catch (const std::exception &e) {
        MostrarExcecao(this, e);
    }
}
