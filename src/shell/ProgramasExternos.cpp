/*
 * Finds, starts and detects the sibling executables behind menu keys. A key is looked up in the
 * fixed table and then among the registered programs; ExecutarProgramaExterno adds the connection
 * and session arguments and starts the file through ExecutarProgramaPasta. Neither of them looks
 * at the unico flag: a caller that honours it has to ask ProgramaEmExecucao first. That check
 * reads /proc, so it depends on a system that provides it.
 */
#include "shell/ProgramasExternos.h"

#include "framework/db/AcessoServidor.h"
#include "framework/db/DadosConexao.h"
#include "framework/core/Excecao.h"
#include "framework/session/Sessao.h"
#include "shell/RegistroRotinas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>

namespace {

// The file names are ours; the two SEFAZ service keys name files that differ only in the
// case of their first letter, as the installations know them.
struct ProgramaDaLista {
    // Compared exactly, case included, so a key has to be written here in the lower case used for
    // the lookup.
    const char *chave;
    const char *arquivo;
    bool unico;
};

const ProgramaDaLista kProgramas[] = {
    // started on every selection
    {"formsped", "spedfiscal", false},
    {"formrobonfe", "servidorsefaz", false},
    {"formspedpiscofins", "spedpiscofins", false},
    {"formservidorsefaz", "Servidorsefaz", false},
    {"formdoce", "documentoseletronicos", false},
    {"formcomodequip", "comodatoequipamento", false},
    {"formcomodcontrato", "comodatocontrato", false},
    // started only while not running
    {"formpro", "produto", true},
    {"nfe40", "nfe40", true},
    {"mdfe", "mdfe", true},
    {"lancvale", "lancvale", true},
    {"pagamentos", "pagamentos", true},
    {"nfse40", "nfse40", true},
    {"nfsex", "nfsex", true},
    {"nfce40", "nfce40", true},
    {"sicredi", "sicredi", true},
    {"sicoob", "sicoob", true},
    {"banrisul", "banrisul", true},
    {"bradesco", "bradesco", true},
    {"brasil", "brasil", true},
    {"itau", "itau", true},
    {"safra", "safra", true},
    {"caixa", "caixa", true},
    {"cresol", "cresol", true},
    {"santander", "santander", true},
    {"brb", "brb", true},
    {"exportarpdv", "exportarpdv", true},
    {"conciliacaobancaria", "conciliacaobancaria", true},
    {"mapacegoconsolidado", "mapacegoconsolidado", true},
    {"cte", "cte", true},
    {"fluxocaixa", "fluxocaixa", true},
    {"atualizazorvane", "atualizazorvane", true},
    {"negociacaodoc", "negociacaodoc", true},
    {"exportardravel", "exportardravel", true},
    {"contpag", "contpag", true},
    {"contrec", "contrec", true},
    {"reguacob", "reguacob", true},
    {"posicaoestoque", "posicaoestoque", true},
    {"fatagrupado", "fatagrupado", true},
    {"proenderecamento", "proenderecamento", true},
    {"proenderecamentorel", "proenderecamentorel", true},
    {"clilicensavencimentorel", "clilicensavencimentorel", true},
    {"integraiscam", "integraiscam", true},
    {"integramtrix", "integramtrix", true},
};

// A plain file name: no folder part, nothing that climbs out of the program's folder.
QHash<QString, ProgramaExterno> &registrados()
{
    // A local static exists from the first call, whatever the order in which the program's static
    // objects are initialized.
    static QHash<QString, ProgramaExterno> r;
    return r;
}

bool nomeArquivoSimples(const QString &arquivo)
{
    // Refusing both kinds of slash keeps a name such as ../x from leaving the folder; a zero
    // character would cut the path short in system calls.
    return !arquivo.isEmpty() && arquivo != QLatin1String(".") && arquivo != QLatin1String("..")
        && !arquivo.contains(u'/') && !arquivo.contains(u'\\') && !arquivo.contains(QChar(0));
}

QString lerArquivo(const QString &caminho)
{
    QFile f(caminho);
    // A process may end, or deny access, between the listing and this read; the empty text then
    // matches nothing.
    if (!f.open(QIODevice::ReadOnly)) return QString();
    return QString::fromLocal8Bit(f.readAll());
}

bool mesmoNome(const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Goes from the executable link to the kernel's short name and then to the command line. Each
// source may be empty or unreadable for a given process, so each is tested before it is compared.
bool processoDoArquivo(const QString &pid, const QString &arquivo)
{
    const QString base = QStringLiteral("/proc/") + pid;
    // the executable, as the kernel knows it
    const QString exe = QFileInfo(base + QStringLiteral("/exe")).symLinkTarget();
    if (!exe.isEmpty() && (mesmoNome(QFileInfo(exe).fileName(), arquivo) || mesmoNome(exe, arquivo))) return true;
    // the name it was started by (a script runs under its interpreter but keeps its own name
    // here; the kernel keeps 15 characters of it)
    const QString comm = lerArquivo(base + QStringLiteral("/comm")).trimmed();
    // Only names of up to 15 characters can be compared whole. proenderecamento (16) and
    // proenderecamentorel (19) both show here as proenderecament, so a longer name also needs the
    // script path from the command line.
    if (!comm.isEmpty() && arquivo.size() <= 15 && mesmoNome(comm, arquivo)) return true;
    // Arguments are separated by zero characters. A kernel thread has an empty command line, which
    // splits into one empty text, hence the test of cmd[0] below.
    const QStringList cmd = lerArquivo(base + QStringLiteral("/cmdline")).split(QChar(0));
    // a longer script name: the interpreter's first argument is the script
    if (!comm.isEmpty() && arquivo.size() > 15 && mesmoNome(comm, arquivo.left(15)) && cmd.size() > 1
        && mesmoNome(QFileInfo(cmd[1]).fileName(), arquivo))
        return true;
    // the command as typed
    return !cmd.isEmpty() && !cmd[0].isEmpty() && (mesmoNome(QFileInfo(cmd[0]).fileName(), arquivo) || mesmoNome(cmd[0], arquivo));
}

} // namespace

std::optional<ProgramaExterno> ProgramaExternoDaChave(const QString &chave)
{
    // The fixed table is searched first, so registering one of its keys does not replace the
    // program listed there.
    for (const ProgramaDaLista &p : kProgramas)
        if (chave == QLatin1String(p.chave)) return ProgramaExterno{chave, QString::fromLatin1(p.arquivo), p.unico};
    auto it = registrados().constFind(chave);
    if (it != registrados().cend()) return *it;
    return std::nullopt;
}

void RegistrarProgramaExterno(const QString &chave, const QString &arquivo, bool unico)
{
    const QString k = NormalizarChaveMenu(chave);
    if (k.isEmpty() || !nomeArquivoSimples(arquivo))
        throw Excecao(QStringLiteral("Programa externo inválido: \"") + chave + QStringLiteral("\"."));
    // Replaces an earlier registration of the same normalized key.
    registrados().insert(k, ProgramaExterno{k, arquivo, unico});
}

void RemoverProgramaExterno(const QString &chave) { registrados().remove(NormalizarChaveMenu(chave)); }

QStringList ArgumentosProgramaExterno(const TDadosConexao &conexao, const QString &extra)
{
    // The empty fourth item keeps the database and the values after it in their positions.
    return {conexao.Servername,
            QString::number(conexao.Port),
            conexao.UID,
            QString(),   // no password on a command line: every process of the machine can read it
            conexao.Database,
            QString::number(EmpresaAtual),
            QString::number(ParceiroUsuarioLogado),
            UsuarioLogado,
            extra};
}

void ExecutarProgramaExterno(const QString &arquivo, const QString &extra)
{
    const TDadosConexao *conexao = ObterDadosConexao();
    ExecutarProgramaPasta(QString(), arquivo, ArgumentosProgramaExterno(*conexao, extra));
}

void ExecutarProgramaPasta(const QString &subpasta, const QString &arquivo, const QStringList &argumentos)
{
    QString pasta = PastaPrograma();
    // The subfolder is checked before it joins the path. When it is refused, pasta stays at the
    // program's folder, and that is the folder the message names.
    const bool subpastaValida = subpasta.isEmpty() || nomeArquivoSimples(subpasta);
    if (!subpasta.isEmpty() && subpastaValida) pasta = QDir(pasta).filePath(subpasta);
    const QString caminho = QDir(pasta).filePath(arquivo);
    if (!subpastaValida || !nomeArquivoSimples(arquivo) || !QFileInfo(caminho).isFile())
        throw Excecao(QStringLiteral("O programa \"") + arquivo + QStringLiteral("\" não foi encontrado na pasta ")
                      + QDir::toNativeSeparators(pasta) + QStringLiteral("."));
    // The program starts with its own folder as working directory. Success here means only that
    // the process was started, not that it went on to work.
    if (!QProcess::startDetached(caminho, argumentos, pasta))
        throw Excecao(QStringLiteral("Não foi possível iniciar o programa \"") + arquivo + QStringLiteral("\"."));
}

bool ProgramaExternoPresente(const QString &arquivo)
{
    return nomeArquivoSimples(arquivo) && QFileInfo(QDir(PastaPrograma()).filePath(arquivo)).isFile();
}

bool ProgramaEmExecucao(const QString &arquivo)
{
    if (arquivo.isEmpty()) return false;
    const QStringList pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &pid : pids) {
        bool numero = false;
        // Only the numeric entries of /proc are processes; others, such as /proc/sys, are passed
        // over.
        pid.toLongLong(&numero);
        if (numero && processoDoArquivo(pid, arquivo)) return true;
    }
    return false;
}
