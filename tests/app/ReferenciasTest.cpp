// The cross-reference (docs/referencias.md, written by scripts/referencias.py from the sources)
// names every routine the program registers, each under the window class it opens: a key the
// script cannot read from its registration would be missing from the page a newcomer reads.
#include "app/RotinasPrograma.h"
#include "shell/RegistroRotinas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// docs/referencias.md of the clone: from the test's working folder (the build folder) up
QString CaminhoReferencias()
{
    QDir d = QDir::current();
    for (int i = 0; i < 8; ++i) {
        const QString c = d.absoluteFilePath(QStringLiteral("docs/referencias.md"));
        if (QFileInfo::exists(c) && QFileInfo::exists(d.absoluteFilePath(QStringLiteral("scripts/referencias.py")))) return c;
        const QString acima = d.absoluteFilePath(QStringLiteral("../docs/referencias.md"));
        if (QFileInfo::exists(acima)) return acima;
        if (!d.cdUp()) break;
    }
    const QString fonte = QFileInfo(QString::fromUtf8(__FILE__)).absolutePath() + QStringLiteral("/../../docs/referencias.md");
    return fonte;
}

// key -> window class, as the page lists them
QHash<QString, QString> JanelasDaReferencia(const QString &texto)
{
    QHash<QString, QString> r;
    static const QRegularExpression rx(QStringLiteral("^### `([a-z0-9_]+)`\\n- window: `([A-Za-z0-9_]+)`"),
                                       QRegularExpression::MultilineOption);
    const int inicio = texto.indexOf(QStringLiteral("\n## Menu keys"));
    for (auto it = rx.globalMatch(texto, inicio < 0 ? 0 : inicio); it.hasNext();) {
        const auto m = it.next();
        r.insert(m.captured(1), m.captured(2));
    }
    return r;
}

}   // namespace

TEST(ReferenciasTest, CadaRotinaRegistradaEstaNaReferenciaComSuaJanela)
{
    static const bool registradas = [] {
        RegistrarRotinasPrograma();
        return true;
    }();
    (void)registradas;
    QFile f(CaminhoReferencias());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
    const QHash<QString, QString> lista = JanelasDaReferencia(QString::fromUtf8(f.readAll()));
    QStringList faltando, outraClasse;
    for (const QString &chave : ChavesRotinasRegistradas()) {
        const RotinaRegistrada *r = LocalizarRotinaRegistrada(chave);
        ASSERT_NE(r, nullptr) << chave.toStdString();
        if (!r->fabrica) continue;   // a classic-menu handler opens no window of its own
        if (!lista.contains(chave)) {
            faltando << chave;
            continue;
        }
        // a window whose slot is its key (made by a factory) names no class to compare
        if (r->classe != chave && r->classe != lista.value(chave))
            outraClasse << (chave + QStringLiteral(" (") + r->classe + QStringLiteral(" / ") + lista.value(chave) + QLatin1Char(')'));
    }
    EXPECT_TRUE(faltando.isEmpty()) << "registered, missing from docs/referencias.md: " << faltando.join(u' ').toStdString();
    EXPECT_TRUE(outraClasse.isEmpty()) << "another class in docs/referencias.md: " << outraClasse.join(u' ').toStdString();
}
