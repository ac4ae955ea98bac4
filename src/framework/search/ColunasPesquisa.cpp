#include "framework/search/ColunasPesquisa.h"

#include "framework/data/Campo.h"
#include "framework/output/CamposListagem.h"
#include "framework/data/DataSet.h"
#include "framework/data/FonteDados.h"
#include "framework/input/TextoControle.h"
#include "framework/text/TextoVariant.h"
#include "framework/input/VinculoCampo.h"

#include <QHash>
#include <QLineEdit>
#include <QWidget>

namespace {
QHash<QString, QString> &TitulosCadastros()
{
    static QHash<QString, QString> t;
    return t;
}

// An alias with its capital back, "_" read as a blank: "descrição" as "Descrição",
// "data_venda" as "Data venda".
QString ComCapital(const QString &nome)
{
    QString t = nome;
    t.replace(u'_', u' ');
    if (!t.isEmpty()) t[0] = t[0].toUpper();
    return t;
}
} // namespace

void RegistrarTituloColuna(const QString &coluna, const QString &titulo)
{
    if (!coluna.trimmed().isEmpty() && !titulo.isEmpty()) TitulosCadastros().insert(coluna.trimmed().toLower(), titulo);
}

QString TituloColunaPesquisa(const QString &nome)
{
    const QString n = nome.trimmed();
    // a quoted alias ("Descrição", "Cód.Cli") is the caller's caption
    for (QChar c : n)
        if (c.isUpper() || c.isSpace() || c == u'.') return n;
    // a register's column: the label its register gives it ("tdvnf_penalidade": "% Penalidade")
    if (const auto it = TitulosCadastros().constFind(n); it != TitulosCadastros().cend()) return it.value();
    // an accented alias written without quotes comes folded to lower case by the server
    for (QChar c : n)
        if (c.unicode() > 0x7f) return ComCapital(n);
    struct Titulo {
        const char *nome;
        const char *titulo;
    };
    static const Titulo exatos[] = {
        {"pardes", "Nome"},         {"parfan", "Fantasia"},      {"parcnpjcpf", "CNPJ/CPF"}, {"parierg", "Inscrição"},
        {"parfone", "Telefone"},    {"mundes", "Município"},     {"munufsigla", "UF"},       {"ufsigla", "UF"},
        {"uf", "UF"},               {"locdes", "Localidade"},    {"nome", "Nome"},           {"valor", "Valor"},
        {"data", "Data"},           {"qtde", "Qtde"},            {"proun", "Unid."},         {"uveun", "Unid."},
        {"cfop", "CFOP"},           {"cst", "CST"},              {"ncm", "NCM"},             {"proncm", "NCM"},
        // whole words given as aliases (folded to lower case by the server) are their own
        // caption, whatever their ending
        {"proposta", "Proposta"},   {"empresa", "Empresa"},      {"cesta", "Cesta"},         {"pedido", "Pedido"},
        {"cliente", "Cliente"},     {"fornecedor", "Fornecedor"}, {"vendedor", "Vendedor"},  {"produto", "Produto"},
        {"situacao", "Situação"},   {"horario", "Horário"},      {"operacao", "Operação"},   {"descricao", "Descrição"},
        {"codigo", "Código"},       {"referencia", "Referência"}, {"embalagem", "Embalagem"}, {"total", "Total"},
        {"op", "OP"},               {"lista", "Lista"},          {"conta", "Conta"},         {"resposta", "Resposta"},
    };
    for (const Titulo &t : exatos)
        if (n == QLatin1String(t.nome)) return QString::fromUtf8(t.titulo);
    // a company column of any table (pcempparcod, nfempparcod, opempparcod, ...)
    if (n.endsWith(QLatin1String("empparcod"))) return QStringLiteral("Empresa");
    static const Titulo finais[] = {
        {"codigo", "Código"}, {"cod", "Código"},  {"descricao", "Descrição"}, {"des", "Descrição"}, {"sigla", "Sigla"},
        {"fan", "Fantasia"},  {"ref", "Referência"}, {"num", "Número"},    {"serie", "Série"},      {"sta", "Situação"},
        {"sit", "Situação"},  {"perc", "%"},         {"dias", "Dias"},      {"placa", "Placa"},      {"fone", "Telefone"},
        // the key of a register whose columns carry its name ("conta_id", "gc_id")
        {"_id", "Código"},    {"notafiscal", "Nota Fiscal"},
    };
    for (const Titulo &t : finais)
        if (n.endsWith(QLatin1String(t.nome))) return QString::fromUtf8(t.titulo);
    return ComCapital(n);
}

QList<TColunaGrade> ColunasPesquisa(const TDataSet &resultado, const TOpcoesColunas &opcoes)
{
    QList<TColunaGrade> colunas;
    int soma = 0;
    for (int i = opcoes.primeiraColuna; i < resultado.quantidadeCampos(); ++i) {
        const TCampo *c = resultado.campo(i);
        TColunaGrade g;
        g.campo = c->nome();
        // a label the caller gave its field stands; a bare column name gets a caption
        g.titulo = TituloCampo(opcoes.fonte, c->nome());
        if (g.titulo == TituloCampo(static_cast<TFonteDados *>(nullptr), c->nome()) || g.titulo == c->nome()) g.titulo = TituloColunaPesquisa(c->nome());
        int caracteres = LarguraCampo(opcoes.fonte, c->nome());
        if (caracteres < 1) {
            caracteres = opcoes.regraTamanho && c->tamanho() >= 1 && c->tamanho() <= 29 ? c->tamanho() : LarguraPadraoTipoCampo(c->tipo());
        }
        g.largura = 7 * caracteres;
        if (opcoes.alinharEsquerda) g.alinhamento = Qt::AlignLeft | Qt::AlignVCenter;
        colunas << g;
        soma += g.largura;
    }
    if (!colunas.isEmpty() && opcoes.larguraGrade > 0) {
        const int antes = soma - colunas.last().largura;
        if (soma < opcoes.larguraGrade - 22) colunas.last().largura = opcoes.larguraGrade - 22 - antes;
    }
    return colunas;
}

TCampo *CampoDoControle(const QWidget *controle)
{
    TVinculoCampo *v = controle ? VinculoDoControle(const_cast<QWidget *>(controle)) : nullptr;
    return v ? v->campo() : nullptr;
}

namespace {
bool PrepararCampo(QWidget *controle)
{
    TVinculoCampo *v = VinculoDoControle(controle);
    return v && v->fonte() && v->fonte()->prepararEdicao();
}
} // namespace

void EscreverControle(QWidget *controle, const QVariant &valor)
{
    if (!controle) return;
    if (TCampo *c = CampoDoControle(controle)) {
        if (PrepararCampo(controle)) c->definirTexto(TextoVariant(valor));
        return;
    }
    const QString texto = TextoVariant(valor);
    // a code chosen in a list is written whole, whatever length the edit was given
    if (auto *e = qobject_cast<QLineEdit *>(controle); e && texto.size() > e->maxLength()) e->setMaxLength(int(texto.size()));
    DefinirTextoControle(controle, texto);
}

void LimparControle(QWidget *controle)
{
    if (!controle) return;
    if (TCampo *c = CampoDoControle(controle)) {
        if (PrepararCampo(controle)) c->limpar();
        return;
    }
    DefinirTextoControle(controle, QString());
}

