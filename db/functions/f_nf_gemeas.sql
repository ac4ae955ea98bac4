-- The invoice header's twin columns: every pair (current name, older name) stays equal, so that
-- a reader of either set finds what the invoicing wrote (the pairs of f_gemeas_aplicar, migration
-- 0660). A new row takes the older name's value where the current name is empty (null, zero or
-- an empty text); a changed row takes the older name's new value where only that one changed.
-- Written out pair by pair, as the item's (f_nfi_gemeas): through jsonb the whole row of 127
-- columns was converted twice at every write, about six times the cost of the write itself, and
-- the invoicing writes its header six times. Every pair already equal (an update of other
-- columns) leaves the pairs as they are. Then the code from its sequence when none was given,
-- and the launch date and time as the parts of the creation time.
create or replace function f_nf_gemeas() returns trigger language plpgsql as $$
begin
    if not (
new.nfdtemi is not distinct from new.nfdemi and
            new.nfdtsai is not distinct from new.nfdsai and
            new.nfhrsai is not distinct from new.nfhsai and
            new.nfcadusuparcod is not distinct from new.nffunparcod and
            new.nfvl is not distinct from new.nfvc and
            new.nfvlpro is not distinct from new.nfvp and
            new.nfvlfrete is not distinct from new.nfvf and
            new.nfvlseguro is not distinct from new.nfvs and
            new.nfvloutrasdesp is not distinct from new.nfvodesp and
            new.nfvldesc is not distinct from new.nfvodesc and
            new.nfvlicms is not distinct from new.nfvicms and
            new.nfbcicmsst is not distinct from new.nfbcicmssub and
            new.nfvlicmsst is not distinct from new.nfvicmssub and
            new.nfvlipi is not distinct from new.nfvipi and
            new.nfvlisento is not distinct from new.nfvisento and
            new.nfvloutros is not distinct from new.nfvoutros and
            new.nftipofrete is not distinct from new.nftf and
            new.nfpesobruto is not distinct from new.nfpesob and
            new.nfpesoliq is not distinct from new.nfpesol and
            new.nfcarcod is not distinct from new.nfpvcarcod and
            new.nfcarcodorig is not distinct from new.nfpvcarcodorig and
            new.nfplpgcod is not distinct from new.nfppcod and
            new.nfmotparcod is not distinct from new.nfmotcod and
            new.nfdevolnum is not distinct from new.nfdevnum and
            new.nfdevolserie is not distinct from new.nfdevserie and
            new.nfmotivdevolnfcod is not distinct from new.nf_tdvnf_id and
            new.nfespecie is not distinct from new.nfopnfesp) then
        if tg_op = 'INSERT' then
            if new.nfdtemi is null and new.nfdemi is not null then new.nfdtemi := new.nfdemi; end if;
            if new.nfdtsai is null and new.nfdsai is not null then new.nfdtsai := new.nfdsai; end if;
            if new.nfhrsai is null and new.nfhsai is not null then new.nfhrsai := new.nfhsai; end if;
            if (new.nfcadusuparcod is null or new.nfcadusuparcod = 0) and new.nffunparcod is not null then new.nfcadusuparcod := new.nffunparcod; end if;
            if (new.nfvl is null or new.nfvl = 0) and new.nfvc is not null then new.nfvl := new.nfvc; end if;
            if (new.nfvlpro is null or new.nfvlpro = 0) and new.nfvp is not null then new.nfvlpro := new.nfvp; end if;
            if (new.nfvlfrete is null or new.nfvlfrete = 0) and new.nfvf is not null then new.nfvlfrete := new.nfvf; end if;
            if (new.nfvlseguro is null or new.nfvlseguro = 0) and new.nfvs is not null then new.nfvlseguro := new.nfvs; end if;
            if (new.nfvloutrasdesp is null or new.nfvloutrasdesp = 0) and new.nfvodesp is not null then new.nfvloutrasdesp := new.nfvodesp; end if;
            if (new.nfvldesc is null or new.nfvldesc = 0) and new.nfvodesc is not null then new.nfvldesc := new.nfvodesc; end if;
            if (new.nfvlicms is null or new.nfvlicms = 0) and new.nfvicms is not null then new.nfvlicms := new.nfvicms; end if;
            if (new.nfbcicmsst is null or new.nfbcicmsst = 0) and new.nfbcicmssub is not null then new.nfbcicmsst := new.nfbcicmssub; end if;
            if (new.nfvlicmsst is null or new.nfvlicmsst = 0) and new.nfvicmssub is not null then new.nfvlicmsst := new.nfvicmssub; end if;
            if (new.nfvlipi is null or new.nfvlipi = 0) and new.nfvipi is not null then new.nfvlipi := new.nfvipi; end if;
            if (new.nfvlisento is null or new.nfvlisento = 0) and new.nfvisento is not null then new.nfvlisento := new.nfvisento; end if;
            if (new.nfvloutros is null or new.nfvloutros = 0) and new.nfvoutros is not null then new.nfvloutros := new.nfvoutros; end if;
            if new.nftipofrete is null and new.nftf is not null then new.nftipofrete := new.nftf; end if;
            if (new.nfpesobruto is null or new.nfpesobruto = 0) and new.nfpesob is not null then new.nfpesobruto := new.nfpesob; end if;
            if (new.nfpesoliq is null or new.nfpesoliq = 0) and new.nfpesol is not null then new.nfpesoliq := new.nfpesol; end if;
            if (new.nfcarcod is null or new.nfcarcod = 0) and new.nfpvcarcod is not null then new.nfcarcod := new.nfpvcarcod; end if;
            if (new.nfcarcodorig is null or new.nfcarcodorig = 0) and new.nfpvcarcodorig is not null then new.nfcarcodorig := new.nfpvcarcodorig; end if;
            if (new.nfplpgcod is null or new.nfplpgcod = 0) and new.nfppcod is not null then new.nfplpgcod := new.nfppcod; end if;
            if (new.nfmotparcod is null or new.nfmotparcod = 0) and new.nfmotcod is not null then new.nfmotparcod := new.nfmotcod; end if;
            if (new.nfdevolnum is null or new.nfdevolnum = 0) and new.nfdevnum is not null then new.nfdevolnum := new.nfdevnum; end if;
            if (new.nfdevolserie is null or new.nfdevolserie = '') and new.nfdevserie is not null then new.nfdevolserie := new.nfdevserie; end if;
            if (new.nfmotivdevolnfcod is null or new.nfmotivdevolnfcod = 0) and new.nf_tdvnf_id is not null then new.nfmotivdevolnfcod := new.nf_tdvnf_id; end if;
            if (new.nfespecie is null or new.nfespecie = '') and new.nfopnfesp is not null then new.nfespecie := new.nfopnfesp; end if;
        else
            if new.nfdemi is distinct from old.nfdemi and new.nfdtemi is not distinct from old.nfdtemi then new.nfdtemi := new.nfdemi; end if;
            if new.nfdsai is distinct from old.nfdsai and new.nfdtsai is not distinct from old.nfdtsai then new.nfdtsai := new.nfdsai; end if;
            if new.nfhsai is distinct from old.nfhsai and new.nfhrsai is not distinct from old.nfhrsai then new.nfhrsai := new.nfhsai; end if;
            if new.nffunparcod is distinct from old.nffunparcod and new.nfcadusuparcod is not distinct from old.nfcadusuparcod then new.nfcadusuparcod := new.nffunparcod; end if;
            if new.nfvc is distinct from old.nfvc and new.nfvl is not distinct from old.nfvl then new.nfvl := new.nfvc; end if;
            if new.nfvp is distinct from old.nfvp and new.nfvlpro is not distinct from old.nfvlpro then new.nfvlpro := new.nfvp; end if;
            if new.nfvf is distinct from old.nfvf and new.nfvlfrete is not distinct from old.nfvlfrete then new.nfvlfrete := new.nfvf; end if;
            if new.nfvs is distinct from old.nfvs and new.nfvlseguro is not distinct from old.nfvlseguro then new.nfvlseguro := new.nfvs; end if;
            if new.nfvodesp is distinct from old.nfvodesp and new.nfvloutrasdesp is not distinct from old.nfvloutrasdesp then new.nfvloutrasdesp := new.nfvodesp; end if;
            if new.nfvodesc is distinct from old.nfvodesc and new.nfvldesc is not distinct from old.nfvldesc then new.nfvldesc := new.nfvodesc; end if;
            if new.nfvicms is distinct from old.nfvicms and new.nfvlicms is not distinct from old.nfvlicms then new.nfvlicms := new.nfvicms; end if;
            if new.nfbcicmssub is distinct from old.nfbcicmssub and new.nfbcicmsst is not distinct from old.nfbcicmsst then new.nfbcicmsst := new.nfbcicmssub; end if;
            if new.nfvicmssub is distinct from old.nfvicmssub and new.nfvlicmsst is not distinct from old.nfvlicmsst then new.nfvlicmsst := new.nfvicmssub; end if;
            if new.nfvipi is distinct from old.nfvipi and new.nfvlipi is not distinct from old.nfvlipi then new.nfvlipi := new.nfvipi; end if;
            if new.nfvisento is distinct from old.nfvisento and new.nfvlisento is not distinct from old.nfvlisento then new.nfvlisento := new.nfvisento; end if;
            if new.nfvoutros is distinct from old.nfvoutros and new.nfvloutros is not distinct from old.nfvloutros then new.nfvloutros := new.nfvoutros; end if;
            if new.nftf is distinct from old.nftf and new.nftipofrete is not distinct from old.nftipofrete then new.nftipofrete := new.nftf; end if;
            if new.nfpesob is distinct from old.nfpesob and new.nfpesobruto is not distinct from old.nfpesobruto then new.nfpesobruto := new.nfpesob; end if;
            if new.nfpesol is distinct from old.nfpesol and new.nfpesoliq is not distinct from old.nfpesoliq then new.nfpesoliq := new.nfpesol; end if;
            if new.nfpvcarcod is distinct from old.nfpvcarcod and new.nfcarcod is not distinct from old.nfcarcod then new.nfcarcod := new.nfpvcarcod; end if;
            if new.nfpvcarcodorig is distinct from old.nfpvcarcodorig and new.nfcarcodorig is not distinct from old.nfcarcodorig then new.nfcarcodorig := new.nfpvcarcodorig; end if;
            if new.nfppcod is distinct from old.nfppcod and new.nfplpgcod is not distinct from old.nfplpgcod then new.nfplpgcod := new.nfppcod; end if;
            if new.nfmotcod is distinct from old.nfmotcod and new.nfmotparcod is not distinct from old.nfmotparcod then new.nfmotparcod := new.nfmotcod; end if;
            if new.nfdevnum is distinct from old.nfdevnum and new.nfdevolnum is not distinct from old.nfdevolnum then new.nfdevolnum := new.nfdevnum; end if;
            if new.nfdevserie is distinct from old.nfdevserie and new.nfdevolserie is not distinct from old.nfdevolserie then new.nfdevolserie := new.nfdevserie; end if;
            if new.nf_tdvnf_id is distinct from old.nf_tdvnf_id and new.nfmotivdevolnfcod is not distinct from old.nfmotivdevolnfcod then new.nfmotivdevolnfcod := new.nf_tdvnf_id; end if;
            if new.nfopnfesp is distinct from old.nfopnfesp and new.nfespecie is not distinct from old.nfespecie then new.nfespecie := new.nfopnfesp; end if;
        end if;
        new.nfdemi := new.nfdtemi;
        new.nfdsai := new.nfdtsai;
        new.nfhsai := new.nfhrsai;
        new.nffunparcod := new.nfcadusuparcod;
        new.nfvc := new.nfvl;
        new.nfvp := new.nfvlpro;
        new.nfvf := new.nfvlfrete;
        new.nfvs := new.nfvlseguro;
        new.nfvodesp := new.nfvloutrasdesp;
        new.nfvodesc := new.nfvldesc;
        new.nfvicms := new.nfvlicms;
        new.nfbcicmssub := new.nfbcicmsst;
        new.nfvicmssub := new.nfvlicmsst;
        new.nfvipi := new.nfvlipi;
        new.nfvisento := new.nfvlisento;
        new.nfvoutros := new.nfvloutros;
        new.nftf := new.nftipofrete;
        new.nfpesob := new.nfpesobruto;
        new.nfpesol := new.nfpesoliq;
        new.nfpvcarcod := new.nfcarcod;
        new.nfpvcarcodorig := new.nfcarcodorig;
        new.nfppcod := new.nfplpgcod;
        new.nfmotcod := new.nfmotparcod;
        new.nfdevnum := new.nfdevolnum;
        new.nfdevserie := new.nfdevolserie;
        new.nf_tdvnf_id := new.nfmotivdevolnfcod;
        new.nfopnfesp := new.nfespecie;
    end if;
    if new.nfcod is null then
        new.nfcod := nextval('nf_nfcod_seq');
    end if;
    if tg_op = 'INSERT' and new.nfdlan is not null and new.nfcadhorario is null then
        new.nfcadhorario := new.nfdlan + coalesce(new.nfhlan, time '00:00');
    end if;
    new.nfdlan := new.nfcadhorario::date;
    new.nfhlan := new.nfcadhorario::time;
    return new;
end $$;
