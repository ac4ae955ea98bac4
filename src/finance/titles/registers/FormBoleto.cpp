/*
 * Builds the registration form of the bank slip configurations from static tables, which supply
 * both the columns of the record and the widgets of each tab. The occurrences of the record's bank
 * are kept apart, in the model: a small editor and a grid change them in memory, and the model
 * writes them right after the record is posted, inside the same transaction. Refreshing the
 * controls reloads them when the record or its bank changes, and the save holds that refresh back
 * until the transaction has ended.
 */
#include "finance/titles/registers/FormBoleto.h"

#include "finance/titles/registers/LookupsFinanceiros.h"
#include "framework/input/SelecaoArquivo.h"
#include "framework/core/Excecao.h"
#include "framework/crud/PainelCadastro.h"
#include "framework/crud/PerguntaRegistroExistente.h"
#include "framework/crud/TratamentoGravacao.h"
#include "framework/data/DataSet.h"
#include "framework/data/ExcecaoDataSet.h"
#include "framework/data/RetratoEdicao.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/forms/Mensagem.h"
#include "framework/input/CompCtrl.h"
#include "framework/input/TratamentoTeclas.h"
#include "framework/search/CriadorLookup.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// How a column of the configuration is typed.
enum class TipoBol { Texto, Livre, Numero, Decimal, Data, Marcacao, Senha, Memo };

// One typed column. The column name is also the dataset field and, after "DBEdit_", the widget's
// object name. Texto is turned into unaccented capitals while Livre stays as typed; tamanho is not
// used by Data, Marcacao or Memo.
struct CampoBol {
    TipoBol tipo;
    const char *campo;
    const char *rotulo;
    int tamanho = 0;
};

// An empty title does more than drop the heading: on the "Cadastro" and "Sacado / Avalista" tabs
// criarAbas puts the municipality field after the untitled group, so a second untitled group there
// would get one too.
struct GrupoBol {
    const char *titulo;   // "" no heading
    std::vector<CampoBol> campos;
};

// criarAbas compares the title text to decide where the occurrence editor, the municipalities and
// the two-way choices go. Renaming a tab here means changing those comparisons as well.
struct AbaBol {
    const char *titulo;
    std::vector<GrupoBol> grupos;
};

using T = TipoBol;

// Every tab but the return settings' occurrence editor (built apart) and the radio groups.
const std::vector<AbaBol> &abasBoleto()
{
    // Built on the first call and kept for the whole run, so the returned reference stays valid. A
    // column added here enters the record's column list and gets its widget with no other change.
    static const std::vector<AbaBol> abas = {
        {"Cadastro",
         {{"Banco", {{T::Numero, "bolcodban", "Codigo do Banco ", 9}, {T::Texto, "boldesban", "Descrição do Banco ", 40},
                     {T::Livre, "boldiretorio", "Diretório", 200}}},
          {"Cedente",
           {{T::Texto, "boldesced", "Nome", 80}, {T::Livre, "bolagced", "Agência do Cedente", 10}, {T::Livre, "bolccced", "Conta C. do Cedente", 10},
            {T::Livre, "bolagcedcorr", "Agência do Cedente Corr.", 10}, {T::Livre, "bolcccedcorr", "Conta C. do Cedente Corr.", 10},
            {T::Livre, "boldvag", "DV da Agência", 1}, {T::Livre, "boldvcc", "DV da Conta", 1},
            {T::Livre, "bolagceddes", "Descrição da Agência / Código de transmissão", 254}, {T::Data, "boldatacontrato", "Data. Contrato"},
            {T::Livre, "bolnumcontrato", "Num. Contrato", 254}, {T::Livre, "bolcedcnpjcpf", "CNPJ", 18}}},
          {"", {{T::Livre, "bolcedcep", "CEP", 10}, {T::Texto, "bolcedrua", "Endereço", 80}, {T::Texto, "bolcedbai", "Bairro", 40}}},
          {"Boleto",
           {{T::Decimal, "boljuros", "Juros %", 12}, {T::Decimal, "bolmulta", "Multa %", 12}, {T::Numero, "boldiasprot", "Dias para Protesto", 4},
            {T::Livre, "bolconv", "Convênio", 20}, {T::Data, "boldbase", "Data Base"}, {T::Texto, "bolsacaval", "Sacador Avalista", 80},
            {T::Texto, "bollocalpag", "Descricao do Local de Pagamento", 80}, {T::Numero, "bolnn", "Nosso Número", 18},
            {T::Numero, "bolnumarq", "Número do Arquivo", 9}, {T::Livre, "bolcart", "Carteira", 4},
            {T::Livre, "bolcodigoempresa", "Cód. Empresa", 20}, {T::Livre, "bol_arq_logo", "LogoMarca", 254},
            {T::Livre, "bol_esp_doc", "Espécie", 4}}}}},
        {"Sacado / Avalista",
         {{"Cedente", {{T::Texto, "bolsacnomeavalista", "Nome", 120}, {T::Livre, "bolsaccnpjcpf", "CNPJ", 18}}},
          {"", {{T::Livre, "bolsaccep", "CEP", 10}, {T::Texto, "bolsacrua", "Endereço", 80}, {T::Texto, "bolsacbai", "Bairro", 40}}}}},
        {"Observações",
         {{"", {{T::Texto, "bollin1", "Linha 1", 80}, {T::Texto, "bollin2", "Linha 2", 80}, {T::Texto, "bollin3", "Linha 3", 80},
                {T::Texto, "bollin4", "Linha 4", 80}, {T::Texto, "bollin5", "Linha 5", 80}, {T::Texto, "bollin6", "Linha 6", 80},
                {T::Marcacao, "bol_exibe_mens_padrao", "Exibe mensagens padrão"}}}}},
        {"Configurações de Remessa",
         {{"Remessa (CNAB 240)", {{T::Livre, "bol_cnab_modalidade", "Modalidade", 2}, {T::Livre, "bol_cnab_cadas_titulo_banco", "Cadastramento do Título no Banco", 2}}},
          {"Remessa (CNAB 400)",
           {{T::Livre, "bol_cnab_ocorrencia", "Ocorrência", 2}, {T::Livre, "bol_cnab_instrucao_1", "Instrução 1", 2},
            {T::Livre, "bol_cnab_instrucao_2", "Instrução 2", 2}}},
          {"WebService",
           {{T::Livre, "bolclientid", "Client ID", 254}, {T::Senha, "bolclientsecret", "Client Secret", 255}, {T::Livre, "bolscope", "Scope", 254},
            {T::Livre, "bolkeyuser", "KeyUser", 254}, {T::Livre, "boldir", "Dir. arquivo remessa", 120},
            {T::Livre, "boldircertificadoapi", "Dir. Certificado Api", 200}, {T::Livre, "boldirchaveprivadaapi", "Dir. Chave Privada Api", 200},
            {T::Livre, "bolchavepix", "Chave Pix", 120}}}}},
        {"Configurações de Retorno",
         {{"", {{T::Numero, "boldiasbaixa", "Dias para baixa (D + X)", 4}, {T::Marcacao, "bolusaocor09", "Estorna documento com ocorrencia 09"},
                {T::Marcacao, "bollancajuros", "Lança juros"}, {T::Marcacao, "bollancvlliq", "Lança valor liquido"},
                {T::Marcacao, "bollancaiof", "Lança IOF"}}}}},
        {"Configurações de Email",
         {{"Dados para envio de Email",
           {{T::Livre, "bol_email_smtp", "Host", 120}, {T::Numero, "bol_email_porta_smtp", "Porta ", 5}, {T::Livre, "bol_email_usuario", "Usuário", 120},
            {T::Livre, "bol_email_nome", "De", 120}, {T::Senha, "bol_email_senha", "Senha", 120}, {T::Marcacao, "bol_email_usa_ssl", "SSL"},
            {T::Marcacao, "bol_email_usa_aut", "TLS"}, {T::Livre, "bol_email_titulo", "Assunto", 120}, {T::Memo, "bol_email_text", "Mensagem"}}}}},
    };
    return abas;
}

// A choice between two values: sim and nao are the texts shown, valorSim and valorNao what is
// stored. RadioAmbiente shows "Produção" and stores "P".
struct RadioBol {
    const char *controle, *campo, *rotulo, *sim, *valorSim, *nao, *valorNao;
};
const RadioBol radiosBoleto[] = {{"RadioIndicadorPix", "bolindicadorpix", "Indicador Pix", "Sim", "S", "Não", "N"},
                                 {"RadioAmbiente", "bolambiente", "Ambiente", "Produção", "P", "Homologação", "H"},
                                 {"RadioUsaWs", "bolusaws", "Usa WebService", "Sim", "S", "Não", "N"}};

// Columns read with the record but typed nowhere.
const char *const naoMostradasBoleto[] = {"bolcedmuncod", "bolsacmuncod", "bolaceite", "bolrespnome", "bolrespprofissao", "bolrespestcivil",
                                          "bolrespreside", "bolrespidentidade", "bolresporgemissor", "bolrespcpf", "bol_usa_rateio_boleto"};

// The description query returns name and state in the same order as the two description edits.
// Both municipalities share the queries and differ in the object names passed in.
TLookupCodigo lookupMunicipioBoleto(const char *botao, const char *des, const char *uf)
{
    return {.botao = QString::fromLatin1(botao), .dica = QStringLiteral("Listagem de Cidades"),
            .descricoes = {QString::fromLatin1(des), QString::fromLatin1(uf)},
            .sqlDescricao = QStringLiteral("select mundes,munufsigla from mun where muncod=:0"),
            .sqlLista = QStringLiteral("select muncod,mundes,munufsigla from mun where mundes like :0 order by mundes")};
}

// A tab page that scrolls, holding a panel of its own on the same data source as the main one. The
// panel's title and code areas are hidden because the main panel already has them. The scroll area
// owns the panel and the tab widget owns the scroll area.
TPainelCadastro *abaRolavel(QTabWidget *abas, const QString &titulo, TFonteDados *fonte)
{
    auto *rolagem = new QScrollArea(abas);
    rolagem->setWidgetResizable(true);
    rolagem->setFrameShape(QFrame::NoFrame);
    auto *painel = new TPainelCadastro(rolagem);
    painel->PanelTitulo->hide();
    painel->PanelCodigo->hide();
    painel->definirFonte(fonte);
    rolagem->setWidget(painel);
    abas->addTab(rolagem, titulo);
    return painel;
}

// The title is escaped because the label reads it as rich text; an empty title adds no row.
void titularGrupo(TPainelCadastro *p, const char *titulo)
{
    if (!*titulo) return;
    auto *r = new QLabel(QStringLiteral("<b>%1</b>").arg(QString::fromUtf8(titulo).toHtmlEscaped()), p);
    p->adicionarLinha(QString(), {r});
}
} // namespace

// Gathers the record's columns from the tab table, the two-way choices and the remaining list, in
// that order. The municipality codes come from that last list although criarAbas gives each a code
// field, so removing them there would leave those fields without a column.
TDefinicaoCadastro DefinicaoBoleto()
{
    QStringList colunas;
    for (const AbaBol &a : abasBoleto())
        for (const GrupoBol &g : a.grupos)
            for (const CampoBol &c : g.campos) colunas << QString::fromLatin1(c.campo);
    for (const RadioBol &r : radiosBoleto) colunas << QString::fromLatin1(r.campo);
    for (const char *c : naoMostradasBoleto) colunas << QString::fromLatin1(c);
    return {.objeto = QStringLiteral("FormBoleto"),
            .legenda = QStringLiteral("Configurações de Boletos"),
            .titulo = QStringLiteral("CONFIGURAÇÕES DE BOLETOS [v24.10.03.01]"),
            .chaveMenu = QStringLiteral("frmboleto"),
            .tabela = QStringLiteral("boleto"),
            .chaves = {QStringLiteral("bolcod")},
            .sequencia = QStringLiteral("seq_boleto"),
            .campoDescricao = QStringLiteral("boldes"),
            .textoEntidade = QStringLiteral("o Boleto"),
            // code and description only: the peer passwords never reach a grid or a listing
            .sqlBusca = QStringLiteral("select bolcod, boldes from boleto where boldes like :0 order by boldes"),
            .tituloListagem = QStringLiteral("Configurações de Boletos"),
            .sqlListagem = QStringLiteral("select bolcod,boldes from boleto order by boldes"),
            .colunas = colunas,
            .entradas = {{.controle = QStringLiteral("DBEditDes"), .rotulo = QStringLiteral("Descrição"), .campo = QStringLiteral("boldes"),
                          .tamanho = 80, .obrigatorio = true}}};
}

// Compares without regard to case, so "BOL_EMAIL_SENHA" matches too. The two names are written
// out, not taken from the Senha entries of the tab table: a new password column has to be added
// here as well.
bool EhColunaSenhaBoleto(const QString &coluna)
{
    return coluna.compare(QLatin1String("bolclientsecret"), Qt::CaseInsensitive) == 0 ||
           coluna.compare(QLatin1String("bol_email_senha"), Qt::CaseInsensitive) == 0;
}

// A code without a row gives a default pair. The order of the selected columns decides which
// password lands in which member, so the select and the return must change together.
SenhasBoleto LerSenhasBoleto(int bolcod)
{
    auto q = AbrirConsulta(QStringLiteral("select bolclientsecret, bol_email_senha from boleto where bolcod = :0"), bolcod);
    if (q->eof()) return {};
    return {SenhaPar(ValorTexto(q->valor(0))), SenhaPar(ValorTexto(q->valor(1)))};
}

// An invalid QVariant stands for "no bank" in three cases: no dataset yet, no such field, or a
// null value.
QVariant ModeloBoleto::Banco() const
{
    const TCampo *b = DataSet ? DataSet->localizarCampo(QStringLiteral("bolcodban")) : nullptr;
    return b && !b->nulo() ? b->valor() : QVariant();
}

// Occurrences belong to a bank, so pending ones cannot be written without its code. With none
// pending, the bank may stay empty. The exception carries the field along with the message.
void ModeloBoleto::AntesGravar(TDataSet &ds)
{
    ModeloCadastroSimples::AntesGravar(ds);
    TCampo &banco = ds.campo(QStringLiteral("bolcodban"));
    if (banco.nulo() && Ocorrencias.Pendente()) throw TExcecaoDataSet(QStringLiteral("Informe o Codigo do Banco."), &banco);
}

// Runs after the record's post, within the transaction opened by tbGravarClick, so an exception
// here undoes the record too. The state remembered from before the post tells an insertion, which
// passes the bank, from a change, which passes an invalid value.
void ModeloBoleto::AposGravar(TDataSet &ds)
{
    ModeloCadastroSimples::AposGravar(ds);
    Ocorrencias.Gravar(EstadoAntesGravar == EstadoDataSet::Insercao ? Banco() : QVariant());
}

// The model comes before the tabs, and atualizarControles closes the construction because it
// returns early while the model or the grid is missing.
TFormBoleto::TFormBoleto(QWidget *pai) : TFormCadastroSimples(DefinicaoBoleto(), pai)
{
    Modelo = DefinirModeloCadastro<ModeloBoleto>();
    criarAbas();
    resize(980, 680);
    // leaving the occurrence group clears its editor (never while the window goes away)
    connect(qApp, &QApplication::focusChanged, GBBolOcorr, [this, grupo = QPointer<QGroupBox>(GBBolOcorr)](QWidget *antigo, QWidget *novo) {
        // A null widget on either side means focus came from or went to another application, and
        // the typed text then stays. isAncestorOf is true only within one window, so a dialog
        // opened from the group does not clear the editor either. The group is the connection's
        // context, which ends with it.
        if (grupo && antigo && novo && grupo->isAncestorOf(antigo) && !grupo->isAncestorOf(novo) && isAncestorOf(novo)) LimparEditor();
    });
    atualizarControles();
}

// Creates the pages in table order. Each table field is defined in the dataset before its widget
// is bound, and the special parts are placed around the groups by tab title.
void TFormBoleto::criarAbas()
{
    PageControl = new QTabWidget(Painel);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    Painel->adicionarLinha(QString(), {PageControl});
    for (const AbaBol &a : abasBoleto()) {
        TPainelCadastro *p = abaRolavel(PageControl, QString::fromUtf8(a.titulo), &DsCadastro);
        const QString titulo = QString::fromUtf8(a.titulo);
        // Called before the loop over the groups, so the occurrence box stands above the return
        // settings.
        if (titulo == QStringLiteral("Configurações de Retorno")) criarOcorrencias(p);
        for (const GrupoBol &g : a.grupos) {
            titularGrupo(p, g.titulo);
            for (const CampoBol &c : g.campos) {
                const QString campo = QString::fromLatin1(c.campo), rotulo = QString::fromUtf8(c.rotulo);
                const QString nome = QStringLiteral("DBEdit_") + campo;
                TCampo &f = QueryCadastro.definirCampo(campo);
                // Some captions in the table end in a space, such as "Codigo do Banco "; the
                // dataset label goes without it.
                f.definirRotulo(rotulo.trimmed());
                switch (c.tipo) {
                case T::Texto:
                case T::Livre:
                case T::Senha: {
                    f.definirTamanho(c.tamanho);
                    // Columns with a picker button, and the object name of each button.
                    // atualizarControles finds the buttons by these names, so both lists must
                    // agree.
                    static const std::pair<const char *, const char *> arquivos[] = {{"bol_arq_logo", "bbLogo"},
                                                                                     {"boldir", "SbArqLog"},
                                                                                     {"boldircertificadoapi", "SbCertApi"},
                                                                                     {"boldirchaveprivadaapi", "SbChavePrivadaApi"},
                                                                                     {"bolchavepix", "SbChavePix"}};
                    QList<QWidget *> extras;
                    for (const auto &[coluna, botao] : arquivos) {
                        if (campo != QLatin1String(coluna)) continue;
                        // The logo has its own hint, starting folder and file filter; the other
                        // columns share theirs.
                        const bool logo = campo == QLatin1String("bol_arq_logo");
                        auto *b = p->criarBotaoLista(QString::fromLatin1(botao),
                                                     logo ? QStringLiteral("Selecione o Logo") : QStringLiteral("Selecione o diretório"));
                        extras << b;
                        // The column name and the flag are captured by value, since the click
                        // comes long after this loop has ended.
                        connect(b, &QToolButton::clicked, this, [this, campo, logo] { escolherArquivo(campo, logo); });
                    }
                    QLineEdit *e = p->adicionarCampo(nome, rotulo, campo, c.tamanho, extras);
                    // Livre is left out on purpose of its content: folders, client identifiers and
                    // keys can depend on upper and lower case.
                    if (c.tipo == T::Texto) TCompCtrl::Create(e)->MaiusculasSemAcento();
                    if (c.tipo == T::Senha) e->setEchoMode(QLineEdit::Password);
                    break;
                }
                case T::Numero:
                    // The field's size is not set for numbers; the table's value goes to the edit
                    // alone.
                    TCompCtrl::Create(p->adicionarCampo(nome, rotulo, campo, c.tamanho))->SomenteNumeros();
                    break;
                case T::Decimal:
                    TCompCtrl::Create(p->adicionarCampo(nome, rotulo, campo, c.tamanho))->SomenteValorDecimal();
                    break;
                case T::Data: {
                    auto *d = new QDateEdit(p);
                    d->setObjectName(nome);
                    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
                    d->setCalendarPopup(true);
                    p->vincular(d, campo);
                    p->adicionarLinha(rotulo, {d});
                    break;
                }
                case T::Marcacao: {
                    // A check mark is stored in a single character.
                    f.definirTamanho(1);
                    auto *m = new QCheckBox(rotulo, p);
                    m->setObjectName(nome);
                    p->vincular(m, campo);
                    // The check box shows its own caption, so the row label stays empty.
                    p->adicionarLinha(QString(), {m});
                    break;
                }
                case T::Memo: {
                    auto *m = new QPlainTextEdit(p);
                    m->setObjectName(nome);
                    // Tab moves on to the next control instead of being typed into the message.
                    m->setTabChangesFocus(true);
                    m->setMaximumHeight(120);
                    p->vincular(m, campo);
                    p->adicionarLinha(rotulo, {m});
                    break;
                }
                }
            }
            // the municipality of the beneficiary and of the guarantor, after their address
            if (QLatin1String(g.titulo).isEmpty() && QString::fromUtf8(a.titulo) == QLatin1String("Cadastro"))
                m_municipios.push_back(AdicionarCampoCodigo(p, QStringLiteral("DBEditParMunCod"), QStringLiteral("Cidade"), QStringLiteral("bolcedmuncod"),
                                                            9, lookupMunicipioBoleto("bbMunCed", "EditMunDesCed", "EditMunUfCed")));
            // The code field is kept in m_municipios so that atualizarControles can enable its
            // button and reload its descriptions.
            if (QLatin1String(g.titulo).isEmpty() && QString::fromUtf8(a.titulo) == QLatin1String("Sacado / Avalista"))
                m_municipios.push_back(AdicionarCampoCodigo(p, QStringLiteral("DBEditParMunCodSac"), QStringLiteral("Cidade"),
                                                            QStringLiteral("bolsacmuncod"), 9,
                                                            lookupMunicipioBoleto("bbMunSac", "EditMunDesSac", "EditMunUfSac")));
        }
        // The choices follow the groups of this tab, as combo boxes despite their object names.
        if (titulo == QStringLiteral("Configurações de Remessa"))
            for (const RadioBol &r : radiosBoleto) {
                QueryCadastro.definirCampo(QString::fromLatin1(r.campo)).definirRotulo(QString::fromUtf8(r.rotulo)).definirTamanho(1);
                auto *c = new QComboBox(p);
                c->setObjectName(QString::fromLatin1(r.controle));
                // The text is what the user sees; the item data carries the stored letter.
                c->addItem(QString::fromUtf8(r.sim), QString::fromLatin1(r.valorSim));
                c->addItem(QString::fromUtf8(r.nao), QString::fromLatin1(r.valorNao));
                p->vincular(c, QString::fromLatin1(r.campo));
                p->adicionarLinha(QString::fromUtf8(r.rotulo), {c});
            }
    }
}

// Writes the picked path into the field, so it does nothing unless the record is being edited. For
// the columns other than the logo the dialog opens in the folder of the present value:
// "C:/certs/api.pem" starts it in "C:/certs".
void TFormBoleto::escolherArquivo(const QString &campo, bool logo)
{
    if (!QueryCadastro.editando()) return;
    TCampo &alvo = QueryCadastro.campo(campo);
    const QString nome = logo ? EscolherArquivo(this, QStringLiteral("Selecione o Logo"), PastaPrograma(),
                                                             QStringLiteral("Arquivos BMP (*.bmp);;Todos os Arquivos (*.*)"))
                              : EscolherArquivo(this, QStringLiteral("Selecione o diretório"), QFileInfo(alvo.texto()).absolutePath(),
                                                             QStringLiteral("*"));
    // An empty name means nothing was picked, and the old value stays.
    if (!nome.isEmpty()) alvo.definirValor(nome);
}

// Builds the editor and the grid. The parameter must really be a TPainelCadastro, as the cast is
// not checked. These edits are not bound to the dataset: their text reaches the model through
// LancarOcorrencia.
void TFormBoleto::criarOcorrencias(QWidget *aba)
{
    auto *p = static_cast<TPainelCadastro *>(aba);
    GBBolOcorr = new QGroupBox(QStringLiteral("Ocorrências"), p);
    GBBolOcorr->setObjectName(QStringLiteral("GBBolOcorr"));
    auto *v = new QVBoxLayout(GBBolOcorr);
    auto *linha = new QHBoxLayout;
    // Creates one edit and adds it to the current row, reading linha by reference. A length above
    // 3 gets the wide share: 250 for the description stretches by 3, 2 for the occurrence by 1. An
    // empty caption adds no label, and a length of 0 sets no limit.
    const auto edit = [&](QLineEdit *&e, const char *nome, const char *rotulo, int tamanho) {
        e = new QLineEdit(GBBolOcorr);
        e->setObjectName(QString::fromLatin1(nome));
        if (tamanho) e->setMaxLength(tamanho);
        if (*rotulo) linha->addWidget(new QLabel(QString::fromUtf8(rotulo), GBBolOcorr));
        linha->addWidget(e, tamanho > 3 ? 3 : 1);
    };
    edit(EditOcorr, "EditOcorr", "Ocorrencia", 2);
    edit(EditCart, "EditCart", "Carteira", 2);
    edit(EditDesc, "EditDesc", "Descrição", 250);
    v->addLayout(linha);
    // From here on the edit helper fills the second row, because it sees the new value of linha.
    linha = new QHBoxLayout;
    edit(EditBaseCartCod, "EditBaseCartCod", "Carteira Banco", 9);
    EditBaseCartDes = new QLineEdit(GBBolOcorr);
    EditBaseCartDes->setObjectName(QStringLiteral("EditBaseCartDes"));
    // Filled by the lookup of the code beside it, never typed; it takes no focus, so Tab passes it
    // by.
    EditBaseCartDes->setReadOnly(true);
    EditBaseCartDes->setFocusPolicy(Qt::NoFocus);
    auto *bbBaseCart = new QToolButton(GBBolOcorr);
    bbBaseCart->setObjectName(QStringLiteral("bbBaseCart"));
    bbBaseCart->setText(QStringLiteral("..."));
    bbBaseCart->setFocusPolicy(Qt::NoFocus);
    linha->addWidget(bbBaseCart);
    linha->addWidget(EditBaseCartDes, 3);
    edit(EditBaixa, "EditBaixa", "Baixa Doc?", 1);
    edit(EditSta, "EditSta", "Sta", 2);
    edit(EditLanCx, "EditLanCx", "Lanca Caixa?", 1);
    v->addLayout(linha);
    TCompCtrl::Create(EditOcorr)->SomenteNumeros();
    TCompCtrl::Create(EditCart)->MaiusculasSemAcento();
    TCompCtrl::Create(EditDesc)->MaiusculasSemAcento();
    for (QLineEdit *e : {EditBaixa, EditSta, EditLanCx}) TCompCtrl::Create(e)->SomenteLetras()->MaiusculasSemAcento();
    const TLookupFinanceiro carteira = LookupFinanCarteira();
    // The lookup texts are copied into the callback, which is called after this method has
    // returned. A request other than description or list gets an empty query.
    TCriadorLookup::Create(EditBaseCartCod, {EditBaseCartDes}, bbBaseCart, [carteira](QWidget *, int tipo, QString &sql) {
        sql = tipo == slDescricao ? carteira.sqlDescricao : tipo == slLista ? carteira.sqlLista : QString();
    });
    // Eight columns, in the order of the values array in mostrarOcorrencias.
    DBGridBolCorr = new QTableWidget(0, 8, GBBolOcorr);
    DBGridBolCorr->setObjectName(QStringLiteral("DBGridBolCorr"));
    DBGridBolCorr->setHorizontalHeaderLabels({QStringLiteral("Ocorrência"), QStringLiteral("Carteira"), QStringLiteral("Descrição"),
                                              QStringLiteral("Carteira Talvik"), QStringLiteral("Descrição Carteira"), QStringLiteral("Baixa Doc"),
                                              QStringLiteral("Status"), QStringLiteral("Lanc Caixa")});
    // Cells are not edited in place; a double click brings the line's key to the editor.
    DBGridBolCorr->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGridBolCorr->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGridBolCorr->setMinimumHeight(160);
    DBGridBolCorr->horizontalHeader()->setStretchLastSection(true);
    v->addWidget(DBGridBolCorr);
    p->adicionarLinha(QString(), {GBBolOcorr});
    // editingFinished comes with Enter as well as with loss of focus, so EditCartExit can be
    // called twice for one entry.
    connect(EditCart, &QLineEdit::editingFinished, this, [this] { EditCartExit(); });
    connect(DBGridBolCorr, &QTableWidget::cellDoubleClicked, this, [this](int l, int) { DBGridBolCorrDblClick(l); });
}

// Besides enabling the controls, decides when the occurrence list is loaded again. It may be
// called many times for the same record, so m_carregado, the bank and the key remember what the
// list was loaded for.
void TFormBoleto::atualizarControles()
{
    TFormCadastroSimples::atualizarControles();
    if (!Modelo || !DBGridBolCorr) return;   // still being built
    const bool editando = QueryCadastro.editando();
    for (const TCampoCodigo &m : m_municipios) {
        m.botao->setEnabled(editando);
        if (!editando) m.carregarDescricoes();
    }
    // A button that is not found is skipped.
    for (const char *b : {"bbLogo", "SbArqLog", "SbCertApi", "SbChavePrivadaApi", "SbChavePix"})
        if (auto *w = findChild<QToolButton *>(QString::fromLatin1(b))) w->setEnabled(editando);
    if (GBBolOcorr) GBBolOcorr->setEnabled(editando);
    // During the save the record can already have left editing while its transaction is still
    // open. Reloading then would replace the pending lines before they are written, or lose them
    // if the transaction fails.
    if (m_gravandoBoleto) return;
    // the occurrences of the record's bank; a new configuration starts with none
    const bool incluindo = QueryCadastro.estado() == EstadoDataSet::Insercao;
    // With the same bank and key and nothing pending, the list stays as it is. Moving to another
    // configuration of the same bank still reloads, as the key differs. No record at all loads
    // with an invalid bank.
    if (!editando) {
        const bool registro = QueryCadastro.ativo() && !QueryCadastro.vazio();
        const QVariant banco = registro ? Modelo->Banco() : QVariant();
        const QVariant chave = registro ? QueryCadastro.campo(QStringLiteral("bolcod")).valor() : QVariant();
        // a cancelled edit drops what was typed
        if (!m_carregado || banco != m_bancoCarregado || chave != m_chaveCarregada || Modelo->Ocorrencias.Pendente()) {
            Modelo->Ocorrencias.Carregar(banco);
            m_bancoCarregado = banco;
            m_chaveCarregada = chave;
            m_carregado = true;
            mostrarOcorrencias();
        }
    } else if (incluindo && m_carregado) {
        // Happens once per insertion: m_carregado turns false, so later refreshes do not wipe the
        // lines typed meanwhile, and leaving the insertion forces a load. Changing an existing
        // record takes neither branch and keeps its loaded lines.
        Modelo->Ocorrencias.Carregar(QVariant());
        m_carregado = false;
        m_bancoCarregado = QVariant();
        mostrarOcorrencias();
    }
}

// Redraws the whole grid. Row i shows line i of the model, and the double click relies on that, so
// each change to the list must be followed by this call. The table owns the items and deletes the
// ones replaced.
void TFormBoleto::mostrarOcorrencias()
{
    const auto &linhas = Modelo->Ocorrencias.Linhas();
    DBGridBolCorr->setRowCount(int(linhas.size()));
    for (int i = 0; i < int(linhas.size()); ++i) {
        const OcorrenciaBoleto &o = linhas[size_t(i)];
        const QString valores[] = {o.ocorrencia, o.carteira, o.descricao, o.carteiraSistema, o.descricaoCarteira, o.baixa, o.sta, o.lancCaixa};
        for (int c = 0; c < 8; ++c) DBGridBolCorr->setItem(i, c, new QTableWidgetItem(valores[c]));
    }
}

// The typed texts are trimmed, so " 06" and "06" make the same key; the description of the
// portfolio comes from the lookup and is taken as it stands.
OcorrenciaBoleto TFormBoleto::editor() const
{
    OcorrenciaBoleto o;
    o.ocorrencia = EditOcorr->text().trimmed();
    o.carteira = EditCart->text().trimmed();
    o.descricao = EditDesc->text().trimmed();
    o.carteiraSistema = EditBaseCartCod->text().trimmed();
    o.descricaoCarteira = EditBaseCartDes->text();
    o.baixa = EditBaixa->text().trimmed();
    o.sta = EditSta->text().trimmed();
    o.lancCaixa = EditLanCx->text().trimmed();
    return o;
}

// setText does not emit editingFinished, so filling the editor from code does not raise the
// question of EditCartExit.
void TFormBoleto::preencherEditor(const OcorrenciaBoleto &o)
{
    EditOcorr->setText(o.ocorrencia);
    EditCart->setText(o.carteira);
    EditDesc->setText(o.descricao);
    EditBaseCartCod->setText(o.carteiraSistema);
    EditBaseCartDes->setText(o.descricaoCarteira);
    EditBaixa->setText(o.baixa);
    EditSta->setText(o.sta);
    EditLanCx->setText(o.lancCaixa);
}

// Uses a default OcorrenciaBoleto, so the cleared editor shows whatever that type starts with.
void TFormBoleto::LimparEditor() { preencherEditor({}); }

// Occurrence and portfolio together are the key of a line. Once both are typed and the pair is
// already in the list, the user chooses what to do with the existing line; a new pair goes on
// without a question.
void TFormBoleto::EditCartExit()
{
    // The question takes the focus away from EditCart, which can emit editingFinished again; the
    // flag stops a second question from opening over the first. Being static, it is shared by all
    // open forms of this class.
    static bool perguntando = false;
    if (perguntando || !QueryCadastro.editando()) return;
    const QString oc = EditOcorr->text().trimmed(), cart = EditCart->text().trimmed();
    if (oc.isEmpty() || cart.isEmpty()) return;
    const int linha = Modelo->Ocorrencias.Localizar(oc, cart);
    if (linha < 0) return;
    perguntando = true;
    const QString resposta = PerguntarRegistroExistente();
    perguntando = false;
    if (resposta == QLatin1String("mrAlterar")) {
        // The line stays in the list while its values are in the editor; LancarOcorrencia hands
        // them back to the model.
        preencherEditor(Modelo->Ocorrencias.Linhas()[size_t(linha)]);
        EditOcorr->setFocus();
    } else if (resposta == QLatin1String("mrExcluir")) {
        // The deletion changes the list in memory, and the lines after it move up one index, hence
        // the redraw.
        Modelo->Ocorrencias.Excluir(linha);
        mostrarOcorrencias();
        LimparEditor();
    } else {
        // Any other answer drops the typed pair, so the editor does not go on with a key that
        // already exists.
        LimparEditor();
    }
}

// Puts just the key of the line in the editor and lets EditCartExit find it and ask, the same path
// as typing it. An invalid row or a record not being edited is ignored. The reference o must not
// be used after that call, which may delete its line.
void TFormBoleto::DBGridBolCorrDblClick(int linha)
{
    if (!QueryCadastro.editando() || linha < 0 || size_t(linha) >= Modelo->Ocorrencias.Linhas().size()) return;
    const OcorrenciaBoleto &o = Modelo->Ocorrencias.Linhas()[size_t(linha)];
    EditCart->setText(o.carteira);
    EditOcorr->setText(o.ocorrencia);
    EditCartExit();
}

// Hands the editor's values to the model, which either takes the line into its list or answers a
// refusal naming the field. The current bank goes along with them.
void TFormBoleto::LancarOcorrencia()
{
    if (!QueryCadastro.editando()) return;
    OcorrenciaBoleto o = editor();
    const auto recusa = Modelo->Ocorrencias.Lancar(o, Modelo->Banco());
    // Lancar may change the status it is given, so it is shown again, on a refusal as well.
    EditSta->setText(o.sta);
    if (recusa) {
        // Indexed by the number of the refusal's field: this order must match that enumeration, or
        // the focus lands on the wrong edit.
        QLineEdit *const campos[] = {EditOcorr, EditCart, EditDesc, EditBaseCartCod, EditBaixa, EditSta, EditLanCx};
        MostrarMensagem(recusa->mensagem, tmAdvertencia);
        campos[int(recusa->campo)]->setFocus();
        return;
    }
    // Taken: the list is redrawn and the cursor returns to the first edit, ready for the next
    // occurrence.
    mostrarOcorrencias();
    LimparEditor();
    EditOcorr->setFocus();
}

// Enter in the last edit of the group launches the occurrence. The key is emptied and the base
// class is not called, so that Enter has no second effect; every other key follows the usual path.
void TFormBoleto::FormKeyPress(QObject *sender, QChar &tecla)
{
    if (tecla == QChar(Tecla::Enter) && EditLanCx && focusWidget() == EditLanCx) {
        tecla = QChar();
        LancarOcorrencia();
        return;
    }
    TFormCadastroSimples::FormKeyPress(sender, tecla);
}

// Saves the record and its occurrences together. The right asked for depends on the state:
// inserting or changing. Then come the required fields, the transaction and, once it has
// succeeded, the confirmation of the occurrences.
void TFormBoleto::tbGravarClick()
{
    if (!exigirDireito(QueryCadastro.estado() == EstadoDataSet::Insercao ? TDireito::Incluir : TDireito::Alterar)) return;
    ExecutarGravacao([this] {
        if (!QueryCadastro.editando()) return;
        QueryCadastro.atualizarRegistro();
        if (!Modelo->ValidarObrigatorios()) {
            const QStringList mensagens = Modelo->ExtrairMensagens();
            // Several fields may be missing; the first message alone is shown, and the record
            // stays in editing.
            if (!mensagens.isEmpty()) MostrarMensagem(mensagens.front(), tmAdvertencia);
            return;
        }
        // Read before the save because a successful post ends the insertion, and the confirmation
        // below still needs to know.
        const bool insercao = QueryCadastro.estado() == EstadoDataSet::Insercao;
        // Taken before the transaction, while the record still has its editing state and typed
        // values.
        TRetratoEdicao retrato(QueryCadastro);
        m_gravandoBoleto = true;
        try {
            // the configuration, then its occurrences (AposGravar): both or neither
            TControleTransacao::Executar(this, [&] {
                Modelo->Salvar();
                // Salvar can return without having posted, which shows in the record still being
                // edited. Throwing ends the transaction and skips the confirmation below.
                if (QueryCadastro.editando()) throw Abortar();   // refused quietly before the post
            });
        } catch (...) {
            // If the post succeeded but something later failed, the database was rolled back while
            // the dataset had already left editing; the snapshot brings the typed values back for
            // another try. A record still in editing needs no restoring. The flag is cleared
            // before the exception goes on, or later refreshes would never reload the occurrences.
            if (!QueryCadastro.editando()) retrato.Restaurar();
            m_gravandoBoleto = false;
            throw;
        }
        m_gravandoBoleto = false;
        // Comes after the transaction, so a failed save leaves the occurrences pending. The bank
        // is passed for an insertion alone, as in AposGravar.
        Modelo->Ocorrencias.Confirmar(insercao ? Modelo->Banco() : QVariant());
        // Makes the refresh that follows load the occurrences again, even though bank and key may
        // be unchanged.
        m_carregado = false;
        atualizarControles();
    });
}
