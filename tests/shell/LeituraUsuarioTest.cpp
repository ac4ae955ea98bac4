#include "BaseUsuarios.h"

#include "shell/LeituraUsuario.h"

namespace {

class LeituraUsuarioTest : public BaseUsuarios {
protected:
    static QStringList primeiraColuna(const QString &sql, const QString &padrao = QStringLiteral("%"))
    {
        QStringList r;
        auto q = AbrirConsulta(sql, padrao);
        for (q->primeiro(); !q->eof(); q->proximo()) r << q->valor(0).toString().trimmed();
        return r;
    }
};

TEST_F(LeituraUsuarioTest, ListasDaJanela)
{
    // the search lists users by login, never the built-in one
    QStringList ids = primeiraColuna(SqlBuscaUsuarios());
    EXPECT_EQ(ids.size(), 3);
    EXPECT_FALSE(ids.contains(QString::number(usuid(QStringLiteral("zorvane")))));
    EXPECT_EQ(primeiraColuna(SqlBuscaUsuarios(), QStringLiteral("b%")), QStringList{QString::number(usuid(QStringLiteral("bruno")))});

    // employees offered to a new user: active and held by nobody; to ana's row, hers too
    EXPECT_EQ(primeiraColuna(SqlListaFuncionarios(0)), QStringList{QStringLiteral("24")});
    EXPECT_EQ(primeiraColuna(SqlListaFuncionarios(usuid(QStringLiteral("ana")))), (QStringList{QStringLiteral("22"), QStringLiteral("24")}));

    // origins of a copy into bruno: the other users, not the built-in one
    EXPECT_EQ(primeiraColuna(SqlListaUsuariosOrigem(23)).size(), 2);
    EXPECT_EQ(LerUsuarioOrigem(usuid(QStringLiteral("edu")), 23).login, QStringLiteral("edu"));
    EXPECT_TRUE(LerUsuarioOrigem(usuid(QStringLiteral("bruno")), 23).login.isEmpty());
    EXPECT_TRUE(LerUsuarioOrigem(usuid(QStringLiteral("zorvane")), 23).login.isEmpty());

    // the user row as the window edits it, and the built-in one not at all
    const DadosUsuario ana = LerUsuario(usuid(QStringLiteral("ana")));
    EXPECT_EQ(ana.login, QStringLiteral("ana"));
    EXPECT_EQ(ana.funparcod, 22);
    EXPECT_EQ(ana.direitos, direitos(QStringLiteral("ana"), 22));
    EXPECT_EQ(LerUsuario(usuid(QStringLiteral("zorvane"))).usuid, 0);
    const DescricaoFuncionario f = LerDescricaoFuncionario(22);
    EXPECT_EQ(QStringList({f.nome, f.funcao, f.secao}), (QStringList{QStringLiteral("ANA"), QStringLiteral("ANALISTA"), QStringLiteral("SUPORTE")}));
}

} // namespace
