/*
 * Makes bcrypt hashes, checks a typed password against a stored hash or MD5 digest, and rewrites
 * older stored values. The shape of the stored text picks the check; text of no known shape is
 * refused. AtualizarHashSenha does not check the password itself, so SenhaConfere has to have
 * accepted it first.
 */
#include "shell/SenhaUsuario.h"

#include "framework/core/Excecao.h"
#include "framework/db/Consulta.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <crypt.h>
#include <memory>

namespace {

const QString prefixoAtual = QStringLiteral("$2b$%1$").arg(CustoHashSenha, 2, 10, QLatin1Char('0'));

bool ehDigestoMD5(const QString &s)
{
    static const QRegularExpression re(QStringLiteral("^[0-9a-fA-F]{32}$"));
    return re.match(s).hasMatch();
}

bool ehBcrypt(const QString &s)
{
    static const QRegularExpression re(QStringLiteral("^\\$2[aby]\\$\\d\\d\\$[./A-Za-z0-9]{53}$"));
    return re.match(s).hasMatch();
}

// Compares without stopping at the first difference.
bool iguais(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size()) return false;
    unsigned char d = 0;
    for (qsizetype i = 0; i < a.size(); ++i) d |= static_cast<unsigned char>(a[i] ^ b[i]);
    return d == 0;
}

QByteArray bcrypt(const QString &senha, const QByteArray &configuracao)
{
    // crypt_r writes its result into this block, so r is copied before the block is freed. The
    // block is large, hence the heap.
    auto dados = std::make_unique<crypt_data>();
    const char *r = crypt_r(senha.toUtf8().constData(), configuracao.constData(), dados.get());
    if (!r || r[0] == '*') return {};
    return QByteArray(r);
}

} // namespace

QString GerarHashSenha(const QString &senha)
{
    char configuracao[CRYPT_GENSALT_OUTPUT_SIZE];
    // With no random bytes passed in, the library draws the salt itself, so the same password
    // gives a different hash each time.
    if (!crypt_gensalt_rn("$2b$", CustoHashSenha, nullptr, 0, configuracao, sizeof configuracao))
        throw Excecao(QStringLiteral("Não foi possível gerar a senha: a biblioteca de criptografia do sistema não atende bcrypt."));
    const QByteArray hash = bcrypt(senha, configuracao);
    if (hash.isEmpty())
        throw Excecao(QStringLiteral("Não foi possível gerar a senha: a biblioteca de criptografia do sistema não atende bcrypt."));
    return QString::fromLatin1(hash);
}

bool SenhaConfere(const QString &senha, const QString &armazenada)
{
    if (ehBcrypt(armazenada)) {
        const QByteArray esperado = armazenada.toLatin1();
        // The stored hash doubles as the setting: crypt takes the cost and salt from its start, so
        // a hash of an older cost still checks.
        const QByteArray calculado = bcrypt(senha, esperado);
        return !calculado.isEmpty() && iguais(calculado, esperado);
    }
    if (ehDigestoMD5(armazenada)) {
        const QByteArray calculado = QCryptographicHash::hash(senha.toUtf8(), QCryptographicHash::Md5).toHex();
        // toHex gives lower-case digits, so a digest stored in capitals is lowered before the
        // comparison.
        return iguais(calculado, armazenada.toLower().toLatin1());
    }
    return false;
}

bool SenhaPrecisaAtualizar(const QString &armazenada) { return !armazenada.startsWith(prefixoAtual); }

void AtualizarHashSenha(int usuid, const QString &senha, const QString &armazenada, TBancoDados *banco)
{
    TConsulta q(QStringLiteral("update usu set ususenha = :0 where usuid = :1 and ususenha = :2"), banco);
    q.definirParametros(QVariantList{GerarHashSenha(senha), usuid, armazenada});
    q.executar();
}
